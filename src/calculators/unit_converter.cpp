// SPDX-License-Identifier: GPL-3.0-or-later
// Form5: the unit converter.
#include "calculators/unit_converter.h"

#include "calculators/physics/conversions.h"
#include "runtime/number_text.h"

#include <QStringList>
#include <array>

namespace kinetra {

using namespace Qt::StringLiterals;

rt::FormDesign UnitConverter::design() {
    using namespace rt::design;
    // A field of the converter, named by its unit's label.
    const auto UnitField = [](QAnyStringView name, int left, int top, int width, int height,
                              QAnyStringView label) {
        // The eight fields share the same two handlers, which receive the field concerned as their
        // argument. A field built without this helper would not clear its stale partner when
        // edited.
        return TextBox(name, left, top, width, height)
            .labelledBy(label)
            .onDoubleClick(&UnitConverter::emptyField)
            .onEdit(&UnitConverter::fieldEdited);
    };
    // The buttons do not convert by themselves: "Convertir" runs convert, which enables the four
    // timers, and each timer's handler converts one row and then disables its timer. Each row
    // therefore has its own timer and can finish independently of the others.
    return {
        .name = u"Form5"_s,
        .caption = u"Conversiones"_s,
        .left = 1380,
        .top = 1590,
        .width = 5790,
        .height = 2790,
        .showInTaskbar = true,
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s,
                     u"Text11"_s, u"Command1"_s, u"Command2"_s, u"Command3"_s},
        .controls =
            {
                CommandButton("Command3", 4080, 2160, 1215, 495, "Volver").onClick(&UnitConverter::back),
                CommandButton("Command2", 2280, 2160, 1335, 495, "Borrar")
                    .onClick(&UnitConverter::clearFields),
                CommandButton("Command1", 480, 2160, 1335, 495, "Convertir").onClick(&UnitConverter::convert),
                Timer("Timer4", 100, false).onTimer(&UnitConverter::convertTemperature),
                Timer("Timer3", 100, false).onTimer(&UnitConverter::convertPressure),
                Timer("Timer2", 100, false).onTimer(&UnitConverter::convertForce),
                Timer("Timer1", 100, false).onTimer(&UnitConverter::convertSpeed),
                UnitField("Text11", 3840, 1680, 1455, 375, "Label11"),
                UnitField("Text10", 3840, 1200, 1455, 375, "Label10"),
                UnitField("Text9", 3840, 720, 1455, 375, "Label9"),
                UnitField("Text8", 3840, 240, 1455, 375, "Label8"),
                UnitField("Text4", 240, 1680, 1335, 375, "Label4"),
                UnitField("Text3", 240, 1200, 1335, 375, "Label3"),
                UnitField("Text2", 240, 720, 1335, 375, "Label2"),
                UnitField("Text1", 240, 240, 1335, 375, "Label1"),
                // Arrowheads: left heads from x 2520 to 2280, right heads from 3360 to 3600,
                // each stroke 120 twips above or below its row's height.
                Line("Line29", 2520, 2040, 2280, 1920),
                Line("Line28", 2520, 1800, 2280, 1920),
                Line("Line27", 2520, 1560, 2280, 1440),
                Line("Line26", 2520, 1320, 2280, 1440),
                Line("Line25", 2520, 1080, 2280, 960),
                Line("Line24", 2520, 840, 2280, 960),
                Line("Line23", 2520, 600, 2280, 480),
                Line("Line22", 2520, 360, 2280, 480),
                Line("Line15", 3360, 2040, 3600, 1920),
                Line("Line14", 3360, 1800, 3600, 1920),
                Line("Line13", 3360, 1560, 3600, 1440),
                Line("Line12", 3360, 1320, 3600, 1440),
                Line("Line11", 3360, 1080, 3600, 960),
                Line("Line10", 3360, 840, 3600, 960),
                Line("Line9", 3360, 600, 3600, 480),
                Line("Line8", 3360, 360, 3600, 480),
                Label("Label11", 5400, 1800, 375, 375, "K"),
                Label("Label10", 5400, 1320, 375, 375, "Pa"),
                Label("Label9", 5400, 840, 375, 375, "N"),
                Label("Label8", 5400, 360, 375, 255, "m/s"),
                Label("Label4", 1680, 1800, 375, 375, "°C"),
                Label("Label3", 1680, 1320, 375, 375, "atm"),
                Label("Label2", 1680, 840, 375, 375, "kp"),
                Label("Label1", 1680, 360, 495, 255, "km/h"),
                // Arrow shafts, one per row.
                Line("Line4", 2280, 1920, 3600, 1920),
                Line("Line3", 2280, 1440, 3600, 1440),
                Line("Line2", 2280, 960, 3600, 960),
                Line("Line1", 2280, 480, 3600, 480),
            },
    };
}

namespace {
// One row of the converter as a screen reader hears it, in the order of UnitConverter::rows:
// its quantity, and each side's field and unit in words.
struct SpokenRow {
    // The article is part of the text because refusals puts it straight into "No se puede
    // convertir %1".
    const char* quantity; // "la velocidad"
    const char* left;
    const char* leftUnit;
    const char* right;
    const char* rightUnit;
};
constexpr std::array<SpokenRow, 4> spokenRows{{
    {"la velocidad", "Text1", "kilómetros por hora", "Text8", "metros por segundo"},
    {"la fuerza", "Text2", "kilopondios", "Text9", "newtons"},
    {"la presión", "Text3", "atmósferas", "Text10", "pascales"},
    {"la temperatura", "Text4", "grados Celsius", "Text11", "kelvin"},
}};

// An empty result means the watched field was emptied rather than filled by a conversion, so there
// is no sentence to say.
QString said(const rt::TextBox& source, const char* sourceUnit, const QString& converted, const char* unit) {
    if (converted.isEmpty())
        return QString();
    return spokenValue(source.text(), QString::fromUtf8(sourceUnit)) + QStringLiteral(" son ") +
           spokenValue(converted, QString::fromUtf8(unit)) + QLatin1Char('.');
}
} // namespace

// A field written by its row's conversion: "100 kilómetros por hora son 27,7777777777778 metros
// por segundo."; and, on "Convertir", the rows whose one filled side is no number, which cannot
// be converted.
rt::Description UnitConverter::heard() {
    const QString how = QStringLiteral("Se convierte con el botón Convertir.");
    rt::Description d{
        .names =
            {
                {"Text1", "Velocidad en kilómetros por hora", how},
                {"Text8", "Velocidad en metros por segundo", how},
                {"Text2", "Fuerza en kilopondios", how},
                {"Text9", "Fuerza en newtons", how},
                {"Text3", "Presión en atmósferas", how},
                {"Text10", "Presión en pascales", how},
                {"Text4", "Temperatura en grados Celsius", how},
                {"Text11", "Temperatura en kelvin", how},
                {"Label1", "kilómetros por hora"},
                {"Label8", "metros por segundo"},
                {"Label4", "grados Celsius"},
            },
        .presses = {rt::Pressing<UnitConverter>("Command1", &UnitConverter::refusals), Cleared("Command2")},
        .paragraphs = {u"Label1"_s, u"Label8"_s, u"Label4"_s},
    };
    // Either side of a row can be the one written, so each row gets two watches, one per field. In
    // both, the watched field holds the result and the opposite one is the source.
    for (size_t i = 0; i < spokenRows.size(); ++i) {
        // The closures outlive this loop and this function. They can hold row by reference because
        // spokenRows has static storage, but the index has to be copied.
        const SpokenRow& row = spokenRows[i];
        // The source text is read from the converter when the watch runs, not when it is built
        // here, so the sentence quotes what the field holds at that moment.
        d.watches.push_back(rt::Watching<UnitConverter>(
            QString::fromLatin1(row.right), [i, &row](const UnitConverter& f, const QString& converted) {
                return said(f.rows[i].left, row.leftUnit, converted, row.rightUnit);
            }));
        // The mirror image, for a conversion from right to left: the source and its unit come from
        // the right side.
        d.watches.push_back(rt::Watching<UnitConverter>(
            QString::fromLatin1(row.left), [i, &row](const UnitConverter& f, const QString& converted) {
                return said(f.rows[i].right, row.rightUnit, converted, row.leftUnit);
            }));
    }
    return d;
}

// This only reads the fields and builds text; the conversion itself is left to convertPair. Its
// conditions have to stay in step with the ones there, or the spoken refusals would not match what
// happens to the rows.
QString UnitConverter::refusals() const {
    QStringList said;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString left = rows[i].left.text(), right = rows[i].right.text();
        // With both sides empty there is nothing to convert, and with both filled there is no side
        // to fill. convertPair leaves such rows untouched too, so neither is reported.
        if (left.isEmpty() == right.isEmpty())
            continue;
        const QString source = left.isEmpty() ? right : left;
        const QString quantity = QString::fromUtf8(spokenRows[i].quantity);
        // The result is an optional, and it is dereferenced only in the branch where it holds a
        // value. The absolute zero test applies to the temperature row alone, recognised by the
        // address of its left field, and uses the scale of whichever side is filled: -300 in the
        // Celsius field is a readable number but lies below absolute zero, so it gets the second
        // sentence.
        const std::optional<double> value = kinetra::NumberFromText(source.toStdString());
        if (!value)
            said << QStringLiteral("No se puede convertir %1. %2 %3.")
                        .arg(quantity, source, rt::UnreadableReason(rt::ReadingOf(source)));
        else if (&rows[i].left == &celsius &&
                 !(left.isEmpty() ? physics::possibleKelvin(*value) : physics::possibleCelsius(*value)))
            said << QStringLiteral("No se puede convertir %1. %2 está %3.")
                        .arg(quantity, rt::spokenNumber(source), belowAbsoluteZero);
    }
    // Several rows can be refused by one press, and their sentences are joined in row order. The
    // text is empty when no row is refused.
    return said.join(QLatin1Char(' '));
}

// Both descriptions are built before the base class and the field members exist. They can
// therefore refer to controls only by name, and the watches receive the converter as an argument
// when they are called.
UnitConverter::UnitConverter() : Calculator(design(), heard()) {}

// Nothing is read or computed here. All four timers are started whatever the rows hold; a row with
// nothing to convert just switches its timer off at its next tick.
void UnitConverter::convert() {
    for (rt::Timer* pairTimer : {&speedTimer, &forceTimer, &pressureTimer, &temperatureTimer})
        pairTimer->setEnabled(true);
}

void UnitConverter::convertPair(rt::Timer& pairTimer, rt::TextBox& left, rt::TextBox& right,
                                Real (*toRight)(Real), Real (*toLeft)(Real), bool (*possibleLeft)(Real),
                                bool (*possibleRight)(Real)) {
    // A row is converted only when exactly one side is filled, and the filled side is the source.
    // If both hold text, neither is overwritten.
    const bool fromLeft = !isEmpty(left) && isEmpty(right);
    if (fromLeft || (isEmpty(left) && !isEmpty(right))) {
        rt::TextBox& source = fromLeft ? left : right;
        const Real value = number(source);
        // The limit belongs to the scale of the source side. It may be null, which means that the
        // row has no lower limit, so it is tested before it is called.
        const auto possible = fromLeft ? possibleLeft : possibleRight;
        if (possible && !possible(value))
            refuse(source, belowAbsoluteZero); // a number all the same: no retry
        else
            write(fromLeft ? right : left, (fromLeft ? toRight : toLeft)(value));
    }
    // This line is reached after a conversion, after a refusal and when there was nothing to do.
    // If an exception leaves the method earlier, the timer stays enabled and the row is tried
    // again at the next tick.
    pairTimer.setEnabled(false);
}

// The function towards the right field comes first and the one towards the left second. Both have
// the same type, so swapping them would compile and convert in the wrong direction.
void UnitConverter::convertSpeed() {
    convertPair(speedTimer, kmPerHour, metresPerSecond, physics::metresPerSecondFromKmPerHour,
                physics::kmPerHourFromMetresPerSecond);
}

void UnitConverter::convertForce() {
    convertPair(forceTimer, kiloponds, newtons, physics::newtonsFromKiloponds, physics::kilopondsFromNewtons);
}

// As for speed and force, no limits are passed, so the sign of a pressure is not checked here.
void UnitConverter::convertPressure() {
    convertPair(pressureTimer, atmospheres, pascals, physics::pascalsFromAtmospheres,
                physics::atmospheresFromPascals);
}

// The only row with limits, each given for its own side: the Celsius test goes with the left field
// and the kelvin test with the right. Swapped, they would refuse ordinary temperatures such as -10
// °C.
void UnitConverter::convertTemperature() {
    convertPair(temperatureTimer, celsius, kelvin, physics::kelvinFromCelsius, physics::celsiusFromKelvin,
                physics::possibleCelsius, physics::possibleKelvin);
}

// As the student's own edit: Ctrl+Z brings the text back.
void UnitConverter::emptyField(rt::TextBox& field) {
    field.erase();
}

// A value the student types or pastes into a field makes the other field of its row stale: that
// one goes, so that the next "Convertir" fills it from this one and a row never shows two values
// that disagree. A field the student empties leaves the other as it is.
void UnitConverter::fieldEdited(rt::TextBox& field) {
    // This makes it possible to convert back: in a row with both sides filled, emptying one leaves
    // the other as the only source, and the next "Convertir" fills the empty side from it.
    if (field.text().isEmpty())
        return;
    // Fields are matched by address, not by content, since two fields may hold the same text. If
    // emptying the partner were itself reported as an edit, the check above would end that call at
    // once, so the two sides cannot empty each other in turn.
    for (const Row& row : rows) {
        if (&field == &row.left)
            row.right.setText(QString());
        else if (&field == &row.right)
            row.left.setText(QString());
    }
}

// Both columns go together, because a row with one side left would be converted again at the next
// "Convertir". A new field has to be added to this list as well as to the rows.
void UnitConverter::clearFields() {
    clear({kmPerHour, kiloponds, atmospheres, celsius, metresPerSecond, newtons, pascals, kelvin});
}

} // namespace kinetra
