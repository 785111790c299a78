// SPDX-License-Identifier: GPL-3.0-or-later
// Form6: the heat calculator.
#include "calculators/heat_calculator.h"

#include "calculators/heat_factors_page.h"
#include "calculators/physics/conversions.h"
#include "calculators/physics/heat.h"

#include <utility>

namespace kinetra {

using namespace Qt::StringLiterals;

namespace {
// Works out the heat a body gives off or takes in from its mass, its specific heat and two
// temperatures. At start load() fills the material list from the physics table; afterwards two
// timers do the work, one copying the chosen material's specific heat into its field, the other
// reading the four inputs and writing the energy. The list and the table share one order, so a
// list index is also a table index. The spoken descriptions read the same fields and the sign of
// the result.
QString fromUtf8(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

rt::FormDesign HeatCalculator::design() {
    using namespace rt::design;
    return {
        .name = u"Form6"_s,
        .caption = u"Calor"_s,
        .left = 1125,
        .top = 1200,
        .width = 6975,
        .height = 3945,
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Combo1"_s, u"Text5"_s, u"Command1"_s,
                     u"Command2"_s, u"Command3"_s},
        .controls =
            {
                ClearButton("Command3", 5040, 3360).onClick(&HeatCalculator::clearFields),
                Timer("Timer2", 100).onTimer(&HeatCalculator::materialTick),
                Timer("Timer1", 1500).onTimer(&HeatCalculator::heatTick),
                CommandButton("Command2", 5520, 3360, 1215, 495, "Volver").onClick(&HeatCalculator::back),
                CommandButton("Command1", 120, 120, 6735, 615,
                              "Factores de los que depende el calor transferido")
                    .font(Sans, 12)
                    .onClick(&HeatCalculator::showFactors),
                TextBox("Text5", 2400, 3360, 2055, 375).locked().labelledBy("Label4"),
                ComboBox("Combo1", 3480, 1800, 2655, 315).named("Material"),
                TextBox("Text4", 4800, 2640, 1695, 375).labelledBy("Label6"),
                TextBox("Text3", 1440, 2640, 1575, 375).labelledBy("Label5"),
                TextBox("Text2", 1440, 1800, 1935, 375)
                    .labelledBy("Label3")
                    .onEdit(&HeatCalculator::heatTyped),
                TextBox("Text1", 1440, 1080, 1935, 375).labelledBy("Label2"),
                Label("Label11", 4560, 3360, 150, 360, "J").autoSize().font(Sans, 13.5),
                // The temperatures in degrees Celsius, as the specific heat is per kilogram and
                // degree Celsius (a difference is the same in kelvin).
                Label("Label10", 6600, 2760, 150, 300, "°C").autoSize().font(Sans, 12),
                Label("Label9", 3120, 2760, 150, 300, "°C").autoSize().font(Sans, 12),
                Label("Label8", 3480, 1080, 375, 375, "kg").font(Sans, 12),
                Line("Line1", 6240, 2040, 6720, 2040),
                // 510 wide, not 495: in the substitute font "kg °C" may be a pixel wider than
                // 495 twips and would wrap its "°C" out of sight.
                Label("Label7", 6240, 2040, 510, 255, "kg °C").font(Sans, 9.75),
                Label("Label1", 6240, 1800, 495, 255, "   J").font(Sans, 9.75),
                Image("Image1", 4080, 960, 2760, 495)
                    .picture(":/formula_heat.svg",
                             "fórmula, q igual a c por m por, entre paréntesis, t2 menos t1"),
                Label("Label6", 3480, 2640, 1215, 495, "Temperatura inicial").font(Sans, 9.75),
                Label("Label5", 120, 2640, 1215, 495, "Temperatura final").font(Sans, 9.75),
                Label("Label4", 120, 3360, 2055, 495, "Energía cedida o captada por un cuerpo")
                    .font(Sans, 9.75),
                Label("Label3", 120, 1800, 975, 495, "Calor específico").font(Sans, 9.75),
                Label("Label2", 240, 1080, 975, 495, "Masa del cuerpo").font(Sans, 9.75),
            },
    };
}

namespace {
// A material's name as the announcement says it: "del agua", "de la plata".
QString ofMaterial(const QString& item) {
    // The name is what stands before the first colon of the list item; an item without a colon is
    // taken whole. An item that begins "Plata:" gives "plata", and so "de la plata".
    const QString name = item.section(QLatin1Char(':'), 0, 0).toLower();
    // Feminine names are listed by hand, in lower case to match the line above. Another feminine
    // material has to be added here, or it would be announced with "del".
    const bool feminine = name == QLatin1String("glicerina") || name == QLatin1String("plata");
    return (feminine ? QStringLiteral("de la ") : QStringLiteral("del ")) + name;
}
} // namespace

// What a screen reader says of the form, beside its design.
rt::Description HeatCalculator::heard() {
    return {
        .names =
            {
                {"Text1", "Masa del cuerpo, en kilogramos"},
                {"Text2", "Calor específico, en julios por kilogramo y grado Celsius"},
                {"Text3", "Temperatura final, en grados Celsius"},
                {"Text4", "Temperatura inicial, en grados Celsius"},
                {"Text5", "Energía cedida o captada, en julios"},
                {"Image1", "Fórmula. Q igual a c por m por, entre paréntesis, t2 menos t1"},
                {"Label9", "grados Celsius"},
                {"Label10", "grados Celsius"},
                {"Label1", "julios"},
                {"Label7", "por kilogramo y grado Celsius"},
            },
        .opening = u"Fórmula. Q igual a c por m por, entre paréntesis, t2 menos t1."_s,
        .numbers = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s},
        .watches =
            {
                rt::Watching<HeatCalculator>(
                    "Text2",
                    [](const HeatCalculator& f, const QString& heat) {
                        const int index = f.material.listIndex();
                        if (heat.isEmpty() || index < 0)
                            return QString();
                        return QStringLiteral("Calor específico ") + ofMaterial(f.material.list(index)) +
                               QStringLiteral(", ") +
                               spokenValue(heat, QStringLiteral("julios por kilogramo y grado Celsius")) +
                               QLatin1Char('.');
                    }),
                {"Text5",
                 [](const rt::Form&, const QString& energy) {
                     if (energy.isEmpty())
                         return QString();
                     const QString sense =
                         energy.startsWith(QLatin1Char('-')) ? QStringLiteral(". El cuerpo cede calor")
                         : energy == QLatin1String("0")      ? QString()
                                                             : QStringLiteral(". El cuerpo capta calor");
                     return QStringLiteral("Energía, ") + spokenValue(energy, QStringLiteral("julios")) +
                            sense + QLatin1Char('.');
                 }},
            },
        .presses = {Cleared("Command3", "Datos borrados. Ningún material elegido.")},
        .paragraphs = {u"Label9"_s, u"Label10"_s, u"Label1"_s, u"Label7"_s},
    };
}

// Both functions are static because they run before the base class is built. The watches in
// heard() use the form only when they are called, through the reference passed to them.
HeatCalculator::HeatCalculator() : Calculator(design(), heard()) {}

// The items are added in table order, and materialTick() relies on it: sorting the list or
// slipping in an extra item would pair names with the wrong specific heats.
void HeatCalculator::load() {
    for (const physics::Material& each : physics::materials)
        material.addItem(fromUtf8(each.item));
}

namespace {
// A material's name as a student may type it: no case, no accents, no blanks around it.
QString plain(const QString& name) {
    QString folded;
    for (const QChar c : name.trimmed().toLower().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded;
}
} // namespace

// The material the list's text names, by its name or its whole item ("agua", "Latón: 393",
// "laton"); -1 when it names none.
int HeatCalculator::materialNamed(const QString& text) const {
    const QString typed = plain(text);
    for (int i = 0; i < material.listCount(); ++i) {
        const QString item = material.list(i);
        if (typed == plain(item) || typed == plain(item.section(QLatin1Char(':'), 0, 0)))
            return i;
    }
    return -1;
}

// A material chosen writes its specific heat once; a heat the student types afterwards is
// theirs. A material typed into the list's text is chosen once the student leaves the list, or
// told that it is not in the list.
void HeatCalculator::materialTick() {
    int index = material.listIndex();
    if (index < 0 && !material.hasFocus() && !material.text().isEmpty()) {
        index = materialNamed(material.text());
        if (index >= 0)
            material.setListIndex(index);
        else if (!material.marked()) {
            // Without quotes, which a screen reader would name.
            material.setMark(QStringLiteral("%1 no está en la lista").arg(material.text()));
            announce(QStringLiteral("%1 no está en la lista.").arg(material.text()));
        }
    }
    if (index >= 0 && index != chosen) {
        specificHeat.setText(fromUtf8(physics::materials[size_t(index)].specificHeat));
    }
    chosen = index;
}

// The student's own specific heat: the list no longer claims a material.
void HeatCalculator::heatTyped(rt::TextBox&) {
    if (material.listIndex() >= 0)
        material.setText(QString());
    chosen = -1;
}

// With all four inputs filled; nothing while one of them is missing or no number.
void HeatCalculator::heatTick() {
    compute({energy}, [this] {
        needs({mass, specificHeat, finalTemperature, initialTemperature});
        const Real m = number(mass);
        const Real c = number(specificHeat);
        const Real t2 = number(finalTemperature);
        const Real t1 = number(initialTemperature);
        bool possible = true;
        for (auto [field, celsius] : {std::pair{&finalTemperature, t2}, std::pair{&initialTemperature, t1}})
            if (!physics::possibleCelsius(celsius)) {
                refuse(*field, belowAbsoluteZero);
                possible = false;
            }
        if (!possible)
            abandon();
        write(energy, physics::heat(m, c, t2, t1));
    });
}

// The fields, then the combo's text: that leaves no material selected.
void HeatCalculator::clearFields() {
    // Emptying the fields alone would not last: with a material still selected, materialTick()
    // would fill in the specific heat again within 100 ms.
    clear({mass, specificHeat, finalTemperature, initialTemperature, energy});
    material.setText(QString());
}

void HeatCalculator::showFactors() {
    show<HeatFactorsPage>();
}

} // namespace kinetra
