// SPDX-License-Identifier: GPL-3.0-or-later
// Results at both edges of the double range, in every calculator that can write one: a value
// whose 15-digit text would lie beyond the range (DBL_MAX and the three doubles below it) is an
// overflow and leaves its fields unwritten, so that every field keeps a text the program reads
// back; the largest value with a text, the smallest normal and the subnormals are written.
// Expected results are worked out in decimal from the typed values: the inputs are the doubles
// written out to 17 digits, so that "1" and "0" make each formula return its input (or a known
// product), and the texts follow the 15-digit rounding.
#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "calculators/heat_calculator.h"
#include "calculators/motion_calculator.h"
#include "calculators/pressure_calculator.h"
#include "calculators/unit_converter.h"
#include "calculators/velocity_calculator.h"
#include "calculators/weight_calculator.h"
#include "support/session.h"

#include <QTest>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// Picks the calculator for a table row, and through period() the time its answer takes. It is
// separate from the class rt::Form, which is always written with its namespace here; adding a
// calculator means a value here, a case in open(), an entry in Opener, and a case in period()
// unless 1540 ms suits it.
enum class Form { Weight, Velocity, Pressure, Coulomb, Gravitation, Heat, Motion, Converter };

// The recomputation periods, paced to 55 ms system ticks; the converter converts 110 ms after
// "Convertir" is pressed.
int period(Form calculator) {
    // Each period is a whole number of 55 ms ticks: 550 is 10 ticks, 1045 is 19, 1540 is 28 and
    // 110 is 2. A nominal 1500 ms takes 28 ticks because 27 reach only 1485.
    switch (calculator) {
    case Form::Weight:
        return 550;
    case Form::Velocity:
    case Form::Gravitation:
        return 1045;
    case Form::Converter:
        return 110;
    // Pressure, Coulomb, heat and motion share this period.
    default:
        return 1540;
    }
}

using Opener = test::Opener<WeightCalculator, VelocityCalculator, PressureCalculator, CoulombCalculator,
                            GravitationCalculator, HeatCalculator, MotionCalculator, UnitConverter>;

// Field names and texts, one after the other.
using Fields = QStringList;

} // namespace

// The test table keeps its values as QVariant, which needs Form as a metatype. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace and after the enum.
Q_DECLARE_METATYPE(Form)

class RangeEdges : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // Opens the opener form in the current session and presses through to the chosen calculator.
    // The caller checks the pointer before using it.
    rt::Form* open(Form calculator) {
        Opener& opener = session->open<Opener>();
        switch (calculator) {
        case Form::Weight:
            return opener.press<WeightCalculator>();
        case Form::Velocity:
            return opener.press<VelocityCalculator>();
        case Form::Pressure:
            return opener.press<PressureCalculator>();
        case Form::Coulomb:
            return opener.press<CoulombCalculator>();
        case Form::Gravitation:
            return opener.press<GravitationCalculator>();
        case Form::Heat:
            return opener.press<HeatCalculator>();
        case Form::Motion:
            return opener.press<MotionCalculator>();
        case Form::Converter:
            return opener.press<UnitConverter>();
        }
        // Reached only by a value outside the enum; the caller's QVERIFY then stops the row.
        return nullptr;
    }
    // Reads a field through Qt's "text" property, so no widget class needs naming. A name that
    // finds nothing gives a visible message instead of an empty string: many rows expect an empty
    // field, and a misspelt name would otherwise pass as an unwritten result.
    static QString text(const rt::Form& form, const QString& field) {
        const QWidget* widget = test::findByName(form, field);
        return widget ? widget->property("text").toString() : u"(no field %1)"_s.arg(field);
    }
    // Adds one row, streaming its values in the order in which resultAtTheEdge_data() declares the
    // columns; QTest checks each value's type against its column. Both lists alternate field name
    // and text, so they need an even length.
    static void row(const char* name, Form calculator, const Fields& typed, const Fields& shown) {
        QTest::newRow(name) << calculator << typed << shown;
    }

private Q_SLOTS:
    // QTest calls this before every data row as well as every plain test, so no row sees the texts
    // or the timer phase left by the one before.
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // In most groups one input carries the edge value and the others are neutral, so the expected
    // text can be checked by hand. Where the formula has a constant, the input is the edge divided
    // by it. An empty expected text means that the field was never written.
    void resultAtTheEdge_data() {
        QTest::addColumn<Form>("calculator");
        QTest::addColumn<Fields>("typed");
        QTest::addColumn<Fields>("shown");

        // To 15 digits DBL_MAX becomes 1,79769313486232E+308, which is above DBL_MAX itself: the
        // quotient is finite, but its text could not be read back.
        row("pressure: DBL_MAX", Form::Pressure,
            {u"Fuerza"_s, u"1,7976931348623157E+308"_s, u"Superficie"_s, u"1"_s}, {u"Presión"_s, u""_s});
        row("pressure: one below DBL_MAX", Form::Pressure,
            {u"Fuerza"_s, u"1,7976931348623155E+308"_s, u"Superficie"_s, u"1"_s}, {u"Presión"_s, u""_s});
        // The last double on the overflow side: the digits after the fifteenth are 51, just over
        // half, so the text still rounds up to ...232.
        row("pressure: three below DBL_MAX", Form::Pressure,
            {u"Fuerza"_s, u"1,7976931348623151E+308"_s, u"Superficie"_s, u"1"_s}, {u"Presión"_s, u""_s});
        // The next double down ends in 49 and rounds to ...231, which is within the range. This
        // row and the one before pin the limit between two neighbouring doubles.
        row("pressure: largest with a text", Form::Pressure,
            {u"Fuerza"_s, u"1,7976931348623149E+308"_s, u"Superficie"_s, u"1"_s},
            {u"Presión"_s, u"1,79769313486231E+308"_s});
        row("pressure: one below that", Form::Pressure,
            {u"Fuerza"_s, u"1,7976931348623147E+308"_s, u"Superficie"_s, u"1"_s},
            {u"Presión"_s, u"1,79769313486231E+308"_s});
        // The limit applies to the magnitude, so the negative end is refused as well.
        row("pressure: -DBL_MAX", Form::Pressure,
            {u"Fuerza"_s, u"-1,7976931348623157E+308"_s, u"Superficie"_s, u"1"_s}, {u"Presión"_s, u""_s});
        // This row and the next two take three neighbouring doubles around DBL_MIN, the middle one
        // normal and the lower one subnormal. They differ only after the fifteenth digit, so they
        // share one text, whose final zero is dropped.
        row("pressure: DBL_MIN", Form::Pressure,
            {u"Fuerza"_s, u"2,2250738585072014E-308"_s, u"Superficie"_s, u"1"_s},
            {u"Presión"_s, u"2,2250738585072E-308"_s});
        row("pressure: one below DBL_MIN", Form::Pressure,
            {u"Fuerza"_s, u"2,2250738585072009E-308"_s, u"Superficie"_s, u"1"_s},
            {u"Presión"_s, u"2,2250738585072E-308"_s});
        row("pressure: one above DBL_MIN", Form::Pressure,
            {u"Fuerza"_s, u"2,2250738585072019E-308"_s, u"Superficie"_s, u"1"_s},
            {u"Presión"_s, u"2,2250738585072E-308"_s});
        // A subnormal holds few significant bits, yet the text still shows 15 digits, and those
        // read back as the same double.
        row("pressure: smallest subnormal", Form::Pressure,
            {u"Fuerza"_s, u"4,9406564584124654E-324"_s, u"Superficie"_s, u"1"_s},
            {u"Presión"_s, u"4,94065645841247E-324"_s});
        row("pressure: -(smallest subnormal)", Form::Pressure,
            {u"Fuerza"_s, u"-4,9406564584124654E-324"_s, u"Superficie"_s, u"1"_s},
            {u"Presión"_s, u"-4,94065645841247E-324"_s});
        // The exact quotient lies halfway between 0 and the smallest subnormal; rounding to even
        // gives 0. An underflow is written as "0", unlike an overflow, which leaves the field
        // empty.
        row("pressure: half the smallest subnormal", Form::Pressure,
            {u"Fuerza"_s, u"4,9406564584124654E-324"_s, u"Superficie"_s, u"2"_s}, {u"Presión"_s, u"0"_s});
        // The same limit when solving for the other two fields: force as pressure times surface,
        // and here surface as force over pressure in the next row.
        row("force: DBL_MAX", Form::Pressure,
            {u"Superficie"_s, u"1"_s, u"Presión"_s, u"1,7976931348623157E+308"_s}, {u"Fuerza"_s, u""_s});
        row("surface: DBL_MAX", Form::Pressure,
            {u"Fuerza"_s, u"1,7976931348623157E+308"_s, u"Presión"_s, u"1"_s}, {u"Superficie"_s, u""_s});
        // With no velocity and no acceleration the abscissa reached is the initial one. The
        // kilometres, about 1,8E+305, would fit by themselves, but they stay empty along with the
        // metres.
        row("motion: DBL_MAX", Form::Motion,
            {u"Velocidad inicial"_s, u"0"_s, u"Abscisa inicial"_s, u"1,7976931348623157E+308"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u""_s, u"km"_s, u""_s});
        row("motion: three below DBL_MAX", Form::Motion,
            {u"Velocidad inicial"_s, u"0"_s, u"Abscisa inicial"_s, u"1,7976931348623151E+308"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u""_s, u"km"_s, u""_s});
        row("motion: largest with a text", Form::Motion,
            {u"Velocidad inicial"_s, u"0"_s, u"Abscisa inicial"_s, u"1,7976931348623149E+308"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u"1,79769313486231E+308"_s, u"km"_s, u"1,79769313486231E+305"_s});
        row("motion: -DBL_MAX", Form::Motion,
            {u"Velocidad inicial"_s, u"0"_s, u"Abscisa inicial"_s, u"-1,7976931348623157E+308"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u""_s, u"km"_s, u""_s});
        // The kilometres are a thousandth of DBL_MIN and so subnormal, where doubles lie 4,94E-324
        // apart. The result snaps to that grid, which is why its digits leave those of the metres
        // at the end: ...50696 instead of ...5072.
        row("motion: DBL_MIN", Form::Motion,
            {u"Velocidad inicial"_s, u"0"_s, u"Abscisa inicial"_s, u"2,2250738585072014E-308"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u"2,2250738585072E-308"_s, u"km"_s, u"2,22507385850696E-311"_s});
        row("motion: one below DBL_MIN", Form::Motion,
            {u"Velocidad inicial"_s, u"0"_s, u"Abscisa inicial"_s, u"2,2250738585072009E-308"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u"2,2250738585072E-308"_s, u"km"_s, u"2,22507385850696E-311"_s});
        // A thousandth of the smallest subnormal rounds to 0, and the pair is still written.
        row("motion: smallest subnormal", Form::Motion,
            {u"Velocidad inicial"_s, u"0"_s, u"Abscisa inicial"_s, u"4,9406564584124654E-324"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u"4,94065645841247E-324"_s, u"km"_s, u"0"_s});
        // Reaches the limit through the velocity term instead: DBL_MAX times one second, from
        // abscissa 0.
        row("motion: velocity DBL_MAX", Form::Motion,
            {u"Velocidad inicial"_s, u"1,7976931348623157E+308"_s, u"Abscisa inicial"_s, u"0"_s,
             u"Aceleración"_s, u"0"_s, u"Tiempo inicial"_s, u"0"_s, u"Tiempo final"_s, u"1"_s},
            {u"Abscisa"_s, u""_s, u"km"_s, u""_s});
        // The weight is 9,8 times the mass: 1,8343807498595056E+307 gives about
        // 1,7976931348623155E+308, whose text rounds up out of the range. The mass in the next row
        // gives ...3147 and rounds down.
        row("weight: one below DBL_MAX", Form::Weight, {u"Masa"_s, u"1,8343807498595056E+307"_s},
            {u"Peso resultante"_s, u""_s});
        row("weight: largest with a text", Form::Weight, {u"Masa"_s, u"1,8343807498595048E+307"_s},
            {u"Peso resultante"_s, u"1,79769313486231E+308"_s});
        // 9,8 times the smallest subnormal is rounded to a whole 10 of them, hence 4,94E-323 and
        // not 4,84E-323.
        row("weight: smallest subnormal", Form::Weight, {u"Masa"_s, u"4,9406564584124654E-324"_s},
            {u"Peso resultante"_s, u"4,94065645841247E-323"_s});
        // With zero acceleration the final velocity is V₀ itself.
        row("velocity: DBL_MAX", Form::Velocity,
            {u"V₀"_s, u"1,7976931348623157E+308"_s, u"aceleración"_s, u"0"_s, u"tiempo"_s, u"1"_s},
            {u"Velocidad"_s, u""_s});
        row("velocity: largest with a text", Form::Velocity,
            {u"V₀"_s, u"1,7976931348623149E+308"_s, u"aceleración"_s, u"0"_s, u"tiempo"_s, u"1"_s},
            {u"Velocidad"_s, u"1,79769313486231E+308"_s});
        row("velocity: smallest subnormal", Form::Velocity,
            {u"V₀"_s, u"4,9406564584124654E-324"_s, u"aceleración"_s, u"0"_s, u"tiempo"_s, u"1"_s},
            {u"Velocidad"_s, u"4,94065645841247E-324"_s});
        // Specific heat 1 and a rise of 1 - 0 degrees leave the energy equal to the mass.
        row("heat: DBL_MAX", Form::Heat,
            {u"Masa del cuerpo"_s, u"1,7976931348623157E+308"_s, u"Calor específico"_s, u"1"_s,
             u"Temperatura final"_s, u"1"_s, u"Temperatura inicial"_s, u"0"_s},
            {u"Energía cedida o captada por un cuerpo"_s, u""_s});
        row("heat: largest with a text", Form::Heat,
            {u"Masa del cuerpo"_s, u"1,7976931348623149E+308"_s, u"Calor específico"_s, u"1"_s,
             u"Temperatura final"_s, u"1"_s, u"Temperatura inicial"_s, u"0"_s},
            {u"Energía cedida o captada por un cuerpo"_s, u"1,79769313486231E+308"_s});
        row("heat: smallest subnormal", Form::Heat,
            {u"Masa del cuerpo"_s, u"4,9406564584124654E-324"_s, u"Calor específico"_s, u"1"_s,
             u"Temperatura final"_s, u"1"_s, u"Temperatura inicial"_s, u"0"_s},
            {u"Energía cedida o captada por un cuerpo"_s, u"4,94065645841247E-324"_s});
        // Unit charge and unit distance leave the constant 9E+9: 1,997436816513684E+298 times it
        // is about 1,7976931348623156E+308.
        row("Coulomb: DBL_MAX", Form::Coulomb,
            {u"1.ª carga"_s, u"1,997436816513684E+298"_s, u"2.ª carga"_s, u"1"_s, u"Distancia"_s, u"1"_s},
            {u"Fuerza resultante"_s, u""_s});
        row("Coulomb: largest with a text", Form::Coulomb,
            {u"1.ª carga"_s, u"1,9974368165136833E+298"_s, u"2.ª carga"_s, u"1"_s, u"Distancia"_s, u"1"_s},
            {u"Fuerza resultante"_s, u"1,79769313486231E+308"_s});
        // The factor 9E+9 lifts the result well above the smallest subnormal, to 4,4466E-314,
        // though it remains subnormal.
        row("Coulomb: smallest subnormal", Form::Coulomb,
            {u"1.ª carga"_s, u"4,9406564584124654E-324"_s, u"2.ª carga"_s, u"1"_s, u"Distancia"_s, u"1"_s},
            {u"Fuerza resultante"_s, u"4,44659081257122E-314"_s});
        // With a constant near 6,67E-11 the force is about 4,936E-324, which rounds to one
        // smallest subnormal. In the next row it is about 2,468E-324, just under half of one, and
        // rounds to 0.
        row("gravitation: smallest subnormal", Form::Gravitation,
            {u"1.ª masa"_s, u"1"_s, u"2.ª masa"_s, u"7,4E-314"_s, u"Distancia"_s, u"1"_s},
            {u"Fuerza resultante"_s, u"4,94065645841247E-324"_s});
        row("gravitation: half the smallest subnormal", Form::Gravitation,
            {u"1.ª masa"_s, u"1"_s, u"2.ª masa"_s, u"3,7E-314"_s, u"Distancia"_s, u"1"_s},
            {u"Fuerza resultante"_s, u"0"_s});
        // The factor is 9,8, as for the weight, so the same inputs mark the limit.
        row("kp to N: one below DBL_MAX", Form::Converter, {u"kp"_s, u"1,8343807498595056E+307"_s},
            {u"N"_s, u""_s});
        row("kp to N: largest with a text", Form::Converter, {u"kp"_s, u"1,8343807498595048E+307"_s},
            {u"N"_s, u"1,79769313486231E+308"_s});
        row("kp to N: smallest subnormal", Form::Converter, {u"kp"_s, u"4,9406564584124654E-324"_s},
            {u"N"_s, u"4,94065645841247E-323"_s});
        // One atmosphere is 101325 Pa, so the limit on the input lies near 1,774E+303.
        row("atm to Pa: DBL_MAX", Form::Converter, {u"atm"_s, u"1,7741851812112664E+303"_s},
            {u"Pa"_s, u""_s});
        row("atm to Pa: largest with a text", Form::Converter, {u"atm"_s, u"1,7741851812112654E+303"_s},
            {u"Pa"_s, u"1,79769313486231E+308"_s});
        // 101325 smallest subnormals, an exact multiple: about 5,006E-319.
        row("atm to Pa: smallest subnormal", Form::Converter, {u"atm"_s, u"4,9406564584124654E-324"_s},
            {u"Pa"_s, u"5,00612015648643E-319"_s});
        // Neighbouring doubles are about 2E+292 apart here, so the offset between the scales
        // vanishes and the input comes back unchanged in either direction. The field is named with
        // the degree sign "°", the row with the ordinal "º"; only the former finds the field.
        row("ºC to K: DBL_MAX", Form::Converter, {u"°C"_s, u"1,7976931348623157E+308"_s}, {u"K"_s, u""_s});
        row("K to ºC: DBL_MAX", Form::Converter, {u"K"_s, u"1,7976931348623157E+308"_s}, {u"°C"_s, u""_s});
        row("ºC to K: largest with a text", Form::Converter, {u"°C"_s, u"1,7976931348623149E+308"_s},
            {u"K"_s, u"1,79769313486231E+308"_s});
        row("K to ºC: largest with a text", Form::Converter, {u"K"_s, u"1,7976931348623149E+308"_s},
            {u"°C"_s, u"1,79769313486231E+308"_s});
    }
    // Types the row's inputs into a newly opened calculator, lets one period pass and compares the
    // outputs. Focus stays in the last field typed, which is never one of those expected as a
    // result.
    void resultAtTheEdge() {
        QFETCH(Form, calculator);
        QFETCH(Fields, typed);
        QFETCH(Fields, shown);
        rt::Form* form = open(calculator);
        QVERIFY(form);
        // Steps over name and text pairs; the bound i + 1 keeps the second index inside the list.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            QVERIFY(test::type(*form, typed[i], typed[i + 1]));
        // The converter works on request, so its 110 ms count from this click, after the typing.
        // The others recompute on their own timer.
        if (calculator == Form::Converter)
            QVERIFY(test::click(*form, "Convertir"));
        session->advance(period(calculator));
        for (qsizetype i = 0; i + 1 < shown.size(); i += 2)
            QCOMPARE(text(*form, shown[i]), shown[i + 1]);
    }

    // A force beyond the range is not written: the force field stays empty, and once the
    // pressure is brought back into range the calculator solves again.
    void pressureSolvesAgainAfterAnOverflow() {
        // Uses one form throughout, since the point is what an overflow leaves behind for later
        // ticks; the table's rows each start afresh.
        auto* form = session->open<Opener>().press<PressureCalculator>();
        QVERIFY(form);
        QVERIFY(test::type(*form, "Superficie", "1"));
        QVERIFY(test::type(*form, "Presión", "1,7976931348623157E+308"));
        session->advance(period(Form::Pressure));
        QCOMPARE(text(*form, "Fuerza"), QString());
        QVERIFY(test::type(*form, "Presión", "2"));
        session->advance(period(Form::Pressure));
        QCOMPARE(text(*form, "Fuerza"), u"2"_s);
        // The force is the program's answer: a new surface moves it, not the pressure typed.
        QVERIFY(test::type(*form, "Superficie", "4"));
        // Pressure 2 times surface 4 gives 8. Had the calculator kept the force of 2 and solved
        // for the pressure, that would now read 0,5.
        session->advance(period(Form::Pressure));
        QCOMPARE(text(*form, "Fuerza"), u"8"_s);
        QCOMPARE(text(*form, "Presión"), u"2"_s);
    }

    // The metres and the kilometres stay a pair: when the abscissa reached goes beyond the range,
    // the tick writes neither, and each later tick both.
    void motionWritesBothOutputsOrNeither() {
        auto* form = session->open<Opener>().press<MotionCalculator>();
        QVERIFY(form);
        // No velocity, no acceleration and one second: the abscissa reached equals the initial
        // one, so each later step needs to retype only that field.
        for (const auto& [field, typed] : {std::pair{"Velocidad inicial", "0"},
                                           {"Aceleración", "0"},
                                           {"Tiempo inicial", "0"},
                                           {"Tiempo final", "1"},
                                           {"Abscisa inicial", "1,5E+308"}})
            QVERIFY(test::type(*form, field, typed));
        session->advance(period(Form::Motion));
        QCOMPARE(text(*form, "Abscisa"), u"1,5E+308"_s);
        QCOMPARE(text(*form, "km"), u"1,5E+305"_s);

        QVERIFY(test::type(*form, "Abscisa inicial", "1,7976931348623157E+308"));
        session->advance(period(Form::Motion));
        // The overflow is in the metres alone, as DBL_MAX / 1000 is an ordinary number. Testing
        // each output by itself would put new kilometres beside old or empty metres, which this
        // check rejects.
        const QString metres = text(*form, "Abscisa"), kilometres = text(*form, "km");
        // The pair shown before, or none at all.
        QVERIFY2((metres == "1,5E+308" && kilometres == "1,5E+305") ||
                     (metres.isEmpty() && kilometres.isEmpty()),
                 qPrintable(metres + " m, " + kilometres + " km"));

        // A value unlike the first, in sign as well as size, shows that both fields were rewritten
        // and not merely left standing.
        QVERIFY(test::type(*form, "Abscisa inicial", "-2E+300"));
        session->advance(period(Form::Motion));
        QCOMPARE(text(*form, "Abscisa"), u"-2E+300"_s);
        QCOMPARE(text(*form, "km"), u"-2E+297"_s);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and must be complete by then.
QTEST_MAIN(RangeEdges)
#include "tst_range_edges.moc"
