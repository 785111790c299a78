// SPDX-License-Identifier: GPL-3.0-or-later
// Form5: the unit converter.
#include "calculators/unit_converter.h"

#include "calculators/physics/conversions.h"
#include "runtime/number_text.h"

#include <QStringList>
#include <array>

namespace kinetra {

namespace {
// The two fields of each row: speed, force, pressure, temperature.
constexpr std::array<std::array<const char*, 2>, 4> rows{
    {{"Text1", "Text8"}, {"Text2", "Text9"}, {"Text3", "Text10"}, {"Text4", "Text11"}}};

// The other field of a field's row.
QString partner(const QString& field) {
    for (const auto& [left, right] : rows) {
        if (field == QLatin1String(left))
            return QString::fromLatin1(right);
        if (field == QLatin1String(right))
            return QString::fromLatin1(left);
    }
    return {};
}

// A field of the converter, named by its unit's label; a double-click empties it. A value the
// student types or pastes into it makes the other field of its row stale: that one goes, so
// that the next "Convertir" fills it from this one and a row never shows two values that
// disagree. A field the student empties leaves the other as it is.
rt::ControlDesign UnitField(const QString& name, int left, int top, int width, int height,
                            const QString& label) {
    rt::ControlDesign row = rt::design::TextBox(name, left, top, width, height).labelledBy(label);
    row.handler = [name](rt::Form& form) { form.textBox(name).setText(QString()); };
    row.editHandler = [name](rt::Form& form) {
        if (!form.textBox(name).text().isEmpty())
            form.textBox(partner(name)).setText(QString());
    };
    return row;
}
} // namespace

rt::FormDesign UnitConverter::design() {
    using namespace rt::design;
    return {
        .name = "Form5",
        .caption = "Conversiones",
        .left = 1380,
        .top = 1590,
        .width = 5790,
        .height = 2790,
        .showInTaskbar = true,
        .tabOrder = {"Text1", "Text2", "Text3", "Text4", "Text8", "Text9", "Text10", "Text11", "Command1",
                     "Command2", "Command3"},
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
// One row of the converter as a screen reader hears it: its quantity, the field on each side and
// its unit in words.
struct Row {
    const char* quantity; // "la velocidad"
    const char* left;
    const char* leftUnit;
    const char* right;
    const char* rightUnit;
};
const Row spokenRows[] = {
    {"la velocidad", "Text1", "kilómetros por hora", "Text8", "metros por segundo"},
    {"la fuerza", "Text2", "kilopondios", "Text9", "newtons"},
    {"la presión", "Text3", "atmósferas", "Text10", "pascales"},
    {"la temperatura", "Text4", "grados Celsius", "Text11", "kelvin"},
};

// A field written by its row's conversion: "100 kilómetros por hora son 27,7777777777778 metros
// por segundo."
rt::Description::Watch Converted(const char* field, const char* fieldUnit, const char* source,
                                 const char* sourceUnit) {
    return {field,
            [source = QString::fromUtf8(source), sourceUnit = QString::fromUtf8(sourceUnit),
             fieldUnit = QString::fromUtf8(fieldUnit)](const rt::Form& form, const QString& converted) {
                if (converted.isEmpty())
                    return QString();
                return spokenValue(form.textBox(source).text(), sourceUnit) + QStringLiteral(" son ") +
                       spokenValue(converted, fieldUnit) + '.';
            }};
}

// "Convertir" pressed: the rows whose one filled side is no number cannot be converted.
QString refusals(const rt::Form& form) {
    QStringList said;
    for (const Row& row : spokenRows) {
        const QString left = form.textBox(row.left).text(), right = form.textBox(row.right).text();
        if (left.isEmpty() == right.isEmpty())
            continue;
        const QString source = left.isEmpty() ? right : left;
        if (!kinetra::NumberFromText(source.toStdString()))
            said << QStringLiteral("No se puede convertir %1: «%2» no es un número.")
                        .arg(QString::fromUtf8(row.quantity), source);
    }
    return said.join(QLatin1Char(' '));
}

// What a screen reader says of the form, beside its design.
rt::Description heard() {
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
            },
        .presses = {{"Command1", refusals}, Cleared("Command2")},
    };
    for (const Row& row : spokenRows) {
        d.watches.push_back(Converted(row.right, row.rightUnit, row.left, row.leftUnit));
        d.watches.push_back(Converted(row.left, row.leftUnit, row.right, row.rightUnit));
    }
    return d;
}
} // namespace

UnitConverter::UnitConverter() : Calculator(design(), heard()) {}

void UnitConverter::convert() {
    for (rt::Timer* pairTimer : {&speedTimer, &forceTimer, &pressureTimer, &temperatureTimer})
        pairTimer->setEnabled(true);
}

void UnitConverter::convertPair(rt::Timer& pairTimer, rt::TextBox& left, rt::TextBox& right,
                                Real (*toRight)(Real), Real (*toLeft)(Real)) {
    if (!isEmpty(left) && isEmpty(right))
        write(right, toRight(number(left)));
    else if (isEmpty(left) && !isEmpty(right))
        write(left, toLeft(number(right)));
    pairTimer.setEnabled(false);
}

void UnitConverter::convertSpeed() {
    convertPair(speedTimer, kmPerHour, metresPerSecond, physics::metresPerSecondFromKmPerHour,
                physics::kmPerHourFromMetresPerSecond);
}

void UnitConverter::convertForce() {
    convertPair(forceTimer, kiloponds, newtons, physics::newtonsFromKiloponds, physics::kilopondsFromNewtons);
}

void UnitConverter::convertPressure() {
    convertPair(pressureTimer, atmospheres, pascals, physics::pascalsFromAtmospheres,
                physics::atmospheresFromPascals);
}

void UnitConverter::convertTemperature() {
    convertPair(temperatureTimer, celsius, kelvin, physics::kelvinFromCelsius, physics::celsiusFromKelvin);
}

void UnitConverter::clearFields() {
    clear({kmPerHour, kiloponds, atmospheres, celsius, metresPerSecond, newtons, pascals, kelvin});
}

} // namespace kinetra
