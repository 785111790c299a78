// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerated-motion calculator: the abscissa reached in metres and kilometres, the
// equation of the motion as text, the four options, the clear button, "?" and "Volver".

#include "calculators/motion_calculator.h"
#include "explanations/motion_explanation.h"
#include "support/session.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// The periods of the position tick and the equation tick: 1500 and 1250 ms paced to whole
// 55 ms system ticks.
constexpr int positionTick = 1540;
// Both periods round up to the next whole tick: 1250 / 55 is 22.7, so 23 ticks or 1265 ms, and
// 1500 / 55 is 27.3, so 28 ticks or 1540 ms. Tests that check a tick to the millisecond depend on
// these exact values.
constexpr int equationTick = 1265;

// The form beneath the calculator, standing in for the main window's button.
using Opener = test::Opener<MotionCalculator>;

// The fields as a screen reader names them.
const QString velocity = QStringLiteral("Velocidad inicial");
const QString abscissa = QStringLiteral("Abscisa inicial");
const QString acceleration = QStringLiteral("Aceleración");
const QString initialTime = QStringLiteral("Tiempo inicial");
const QString finalTime = QStringLiteral("Tiempo final");

const QStringList checkBoxes = {"Check1", "Check2", "Check3", "Check4"};
// Runs parallel to checkBoxes: the option at index i fills and locks the field at index i, so
// Check1 goes with text4 and Check4 with text5. Reorder both lists together or option() pairs the
// wrong controls.
const QStringList optionFields = {"text4", "text2", "text3", "text5"};
// The five inputs are text2 to text6. The other three are written by the ticks: text1 holds
// kilometres, Text7 metres and Text12 the equation.
const QStringList allFields = {"text1", "text2", "text3", "text4", "text5", "text6", "Text7", "Text12"};

QString text(const rt::Form& form, const QString& field) {
    return form.textBox(field).text();
}

} // namespace

// Each test types into the form and then moves the session's time forward by hand, because the
// results change on timer ticks and not while typing. Tick times count from the opening of the
// form, so a test that needs an exact moment has to add up every advance it has made.
class TestMotionCalculator : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;
    // Neither pointer owns its form. Both are set in init() and are valid only while the session
    // lives.
    Opener* opener = nullptr;
    MotionCalculator* calculator = nullptr; // opened from the form beneath, as the main window does

    // The five inputs, typed in the order of the form.
    [[nodiscard]] static bool fill(const rt::Form& form, const QString& v0, const QString& x0,
                                   const QString& a, const QString& t0, const QString& t1) {
        // Stops at the first field that refuses its text and returns false. Velocity comes before
        // abscissa here, so "3", "5" means v0 = 3 and x0 = 5, whereas the rows of equation_data()
        // put the abscissa first.
        return test::type(form, velocity, v0) && test::type(form, abscissa, x0) &&
               test::type(form, acceleration, a) && test::type(form, initialTime, t0) &&
               test::type(form, finalTime, t1);
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so each row gets a fresh
    // form whose timers start from zero. If the check fails, the test function itself is not run.
    void init() {
        session = std::make_unique<test::Session>();
        opener = &session->open<Opener>();
        calculator = opener->press();
        QVERIFY(calculator);
    }
    // Runs after each row, also after a failed one. The pointers are cleared before the session
    // goes, so none is left pointing into it.
    void cleanup() {
        calculator = nullptr;
        opener = nullptr;
        session.reset();
    }

    // --- the abscissa reached -----------------------------------------------------------------

    void position_data() {
        QTest::addColumn<QString>("v0");
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("t0");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("metres");
        QTest::addColumn<QString>("kilometres");
        // x = x0 + v0 (t1 - t0) + a / 2 (t1 - t0)^2, here 5 + 3 * 2 + 4,9 * 4 = 30,6 m; the
        // kilometres are that over 1000. Inputs and results use a decimal comma.
        QTest::newRow("example") << u"3"_s << u"5"_s << u"9,8"_s << u"1"_s << u"3"_s << u"30,6"_s
                                 << u"0,0306"_s;
        QTest::newRow("from rest at the origin")
            << u"0"_s << u"0"_s << u"9,8"_s << u"0"_s << u"2"_s << u"19,6"_s << u"0,0196"_s;
        // A negative interval is computed like any other: t = 1 - 3 = -2 gives 5 - 6 + 19,6 =
        // 18,6.
        QTest::newRow("final time before initial")
            << u"3"_s << u"5"_s << u"9,8"_s << u"3"_s << u"1"_s << u"18,6"_s << u"0,0186"_s;
        // A negative acceleration: 20 * 5 - 2 * 25 = 50.
        QTest::newRow("braking") << u"20"_s << u"0"_s << u"-4"_s << u"0"_s << u"5"_s << u"50"_s << u"0,05"_s;
        // Blanks around a number, an exponent and a trailing comma are all read as numbers: 98E-1
        // is 9,8 and "3," is 3, so the result equals the first row's.
        QTest::newRow("blanks and exponent")
            << u" 3 "_s << u"5"_s << u"98E-1"_s << u"1"_s << u"3,"_s << u"30,6"_s << u"0,0306"_s;
        // In binary doubles 0,1 + 0,2 is 0,30000000000000004; the result must still read 0,3.
        QTest::newRow("rounded to 15 digits")
            << u"0,2"_s << u"0,1"_s << u"0"_s << u"0"_s << u"1"_s << u"0,3"_s << u"0,0003"_s;
        // Large results are shown with an exponent and its sign, and the division by 1000 shows in
        // the exponent: 1E+20 m is 1E+17 km.
        QTest::newRow("exponent form")
            << u"1E20"_s << u"0"_s << u"0"_s << u"0"_s << u"1"_s << u"1E+20"_s << u"1E+17"_s;
    }

    void position() {
        QFETCH(QString, v0);
        QFETCH(QString, x0);
        QFETCH(QString, a);
        QFETCH(QString, t0);
        QFETCH(QString, t1);
        QFETCH(QString, metres);
        QFETCH(QString, kilometres);
        auto& form = *calculator;
        QVERIFY(fill(form, v0, x0, a, t0, t1));
        // One millisecond before the tick both results are still empty, and the next millisecond
        // fills them. This fixes the period and shows that typing alone computes nothing.
        session->advance(positionTick - 1);
        QCOMPARE(text(form, "Text7"), QString());
        QCOMPARE(text(form, "text1"), QString());
        session->advance(1);
        QCOMPARE(text(form, "Text7"), metres);
        QCOMPARE(text(form, "text1"), kilometres);
    }

    // From the example's results, one input is typed over: a position tick that cannot compute
    // empties both results (metres and kilometres, never one without the other) and marks the
    // input that is no number, while the equation takes the text as typed.
    void positionEmptiesResults_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<bool>("marked");
        // The final time has no place in the equation, so the rows that spoil only that field all
        // expect this text. The double space after the first bracket is part of it.
        const QString general = "5 + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2";
        QTest::newRow("velocity letters")
            << velocity << u"abc"_s << u"5 + abc .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s << true;
        // A single blank is no number for the position tick but counts as text for the equation:
        // the blank followed by " + " gives the two leading spaces.
        QTest::newRow("abscissa a blank")
            << abscissa << u" "_s << u"  + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s << true;
        QTest::newRow("acceleration two commas")
            << acceleration << u"1,2,3"_s << u"5 + 3 .( t - 1 )  + 1,2,3 / 2 .(t- 1 )^2"_s << true;
        QTest::newRow("initial time with a letter O")
            << initialTime << u"1O"_s << u"5 + 3 .( t - 1O )  + 9,8 / 2 .(t- 1O )^2"_s << true;
        QTest::newRow("final time with a unit") << finalTime << u"3s"_s << general << true;
        // 1E309 is beyond the largest double, about 1,8E308, so the field is marked just like one
        // that holds letters.
        QTest::newRow("final time too large to read") << finalTime << u"1E309"_s << general << true;
        // 1E308 can be read, but a / 2 * 2^2 is 2E308 and overflows. The results are emptied and
        // no field is marked, since each input by itself is a number.
        QTest::newRow("overflow") << acceleration << u"1E308"_s
                                  << u"5 + 3 .( t - 1 )  + 1E308 / 2 .(t- 1 )^2"_s << false;
        // An empty input also empties the results, but it is not marked: it counts as not yet
        // filled in, not as wrong.
        QTest::newRow("final time emptied") << finalTime << u""_s << general << false;
    }

    void positionEmptiesResults() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, equation);
        QFETCH(bool, marked);
        auto& form = *calculator;
        QVERIFY(fill(form, "3", "5", "9,8", "1", "3"));
        // Filled results are needed first; otherwise the empty fields checked below would prove
        // nothing.
        session->advance(positionTick);
        QCOMPARE(text(form, "Text7"), "30,6");
        QCOMPARE(text(form, "text1"), "0,0306");

        QVERIFY(test::type(form, field, typed));
        // From 1540 ms to 4620 ms there are two position ticks and two equation ticks (2530 and
        // 3795), so the emptied results also have to survive a repeated tick.
        session->advance(2 * positionTick);
        QCOMPARE(text(form, "Text7"), QString());
        QCOMPARE(text(form, "text1"), QString());
        QCOMPARE(text(form, "Text12"), equation);
        // Typing goes by the name a screen reader reads, while the mark is read from the control,
        // so the data row's field name is translated here.
        const QMap<QString, QString> control = {{velocity, "text2"},
                                                {abscissa, "text3"},
                                                {acceleration, "text4"},
                                                {initialTime, "text5"},
                                                {finalTime, "text6"}};
        QCOMPARE(form.textBox(control[field]).marked(), marked);

        // The timer goes on: the next good inputs show at the next tick.
        const QMap<QString, QString> example = {
            {velocity, "3"}, {abscissa, "5"}, {acceleration, "9,8"}, {initialTime, "1"}, {finalTime, "3"}};
        // Puts the spoiled input right and then raises the abscissa by one: 6 + 6 + 19,6 = 31,6.
        // In the abscissa rows the second typing simply replaces the first.
        QVERIFY(test::type(form, field, example[field]));
        QVERIFY(test::type(form, abscissa, "6"));
        session->advance(positionTick);
        QCOMPARE(text(form, "Text7"), "31,6");
        QCOMPARE(text(form, "text1"), "0,0316");
    }

    // --- the equation -------------------------------------------------------------------------

    // Inputs: initial abscissa, initial velocity, acceleration, initial time.
    void equation_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("equation");
        using L = QStringList;
        QTest::newRow("general") << L{"5", "3", "9,8", "1"} << u"5 + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s;
        // A term whose input is exactly "0" is left out together with its plus sign.
        QTest::newRow("zero abscissa") << L{"0", "3", "9,8", "1"} << u"3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s;
        // When only the velocity term is dropped, the text ends in a blank. The comparison is
        // exact, so the blank belongs to the expected value.
        QTest::newRow("zero velocity") << L{"5", "0", "9,8", "1"} << u"5 + 9,8 / 2 .(t- 1 )^2 "_s;
        QTest::newRow("both zero") << L{"0", "0", "9,8", "1"} << u"9,8 / 2 .(t- 1 )^2"_s;
        // Zero is recognised by its text and not by its value: only "0" drops a term, so "0,0",
        // "00" and " 0" stay in the equation.
        QTest::newRow("0,0 is not zero")
            << L{"0,0", "3", "9,8", "1"} << u"0,0 + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s;
        QTest::newRow("00 and blank 0 are not zero")
            << L{"00", " 0", "9,8", "1"} << u"00 +  0 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s;
        // Nothing is parsed or trimmed: letters pass through, a minus follows the plus as it is,
        // and the trailing blank of "1E2 " shows up as a second space before each bracket.
        QTest::newRow("texts as typed")
            << L{"x", "-3,50", "g", "1E2 "} << u"x + -3,50 .( t - 1E2  )  + g / 2 .(t- 1E2  )^2"_s;
        QTest::newRow("abscissa empty") << L{"", "3", "9,8", "1"} << u""_s;
        QTest::newRow("velocity empty") << L{"5", "", "9,8", "1"} << u""_s;
        // An empty input wins over the dropped terms: even with both zeros, a missing acceleration
        // gives no equation at all.
        QTest::newRow("acceleration empty") << L{"0", "0", "", "1"} << u""_s;
        QTest::newRow("initial time empty") << L{"5", "3", "9,8", ""} << u""_s;
    }

    // The final time takes no part: it stays empty, so no position is shown.
    void equation() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, equation);
        // The text is checked first from the static function alone and then through the form, so a
        // failure tells a wrong equation from a wrong tick.
        QCOMPARE(MotionCalculator::equation(inputs[0], inputs[1], inputs[2], inputs[3]), equation);

        auto& form = *calculator;
        QVERIFY(test::type(form, abscissa, inputs[0]));
        QVERIFY(test::type(form, velocity, inputs[1]));
        QVERIFY(test::type(form, acceleration, inputs[2]));
        QVERIFY(test::type(form, initialTime, inputs[3]));
        form.textBox("Text12").setText("antes"); // the tick rewrites it every time
        session->advance(equationTick - 1);
        QCOMPARE(text(form, "Text12"), "antes");
        session->advance(1);
        QCOMPARE(text(form, "Text12"), equation);
        // Two further position periods bring more ticks of both timers: the equation has to stay
        // the same, and the position tick must leave the results empty without a final time.
        session->advance(2 * positionTick);
        QCOMPARE(text(form, "Text12"), equation);
        QCOMPARE(text(form, "Text7"), QString());
        QCOMPARE(text(form, "text1"), QString());
    }

    // Each change is followed by exactly one equation period, so the text has to be rebuilt from
    // the current fields at every tick, including back to empty when an input is removed.
    void equationFollowsTheFields() {
        auto& form = *calculator;
        QVERIFY(fill(form, "3", "5", "9,8", "1", "3"));
        session->advance(equationTick);
        QCOMPARE(text(form, "Text12"), "5 + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2");
        QVERIFY(test::type(form, abscissa, "0"));
        session->advance(equationTick);
        QCOMPARE(text(form, "Text12"), "3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2");
        QVERIFY(test::type(form, acceleration, ""));
        session->advance(equationTick);
        QCOMPARE(text(form, "Text12"), QString());
        // The equation's field is read-only.
        QVERIFY(test::type(form, "Ecuación general en función del tiempo", "x"));
        // No time passes after the typing, so this looks at the keys themselves; after another
        // tick the field would have been rewritten anyway.
        QCOMPARE(text(form, "Text12"), QString());
    }

    // Inputs as long as a field holds make an equation five times as long (the initial time
    // stands in it twice): the equation's field shows it whole.
    void equationOfTheLongestInputs() {
        auto& form = *calculator;
        // Each input gets its own digit, so a part that is swapped or cut short shows up in the
        // comparison.
        const QString x0(32767, u'5'), v0(32767, u'3'), a(32767, u'9'), t0(32767, u'1');
        QVERIFY(test::paste(form, abscissa, x0));
        QVERIFY(test::paste(form, velocity, v0));
        QVERIFY(test::paste(form, acceleration, a));
        QVERIFY(test::paste(form, initialTime, t0));
        // The four pastes must go in without raising a message box.
        QCOMPARE(test::messageBoxCount(), 0);
        session->advance(equationTick);
        const QString equation =
            x0 + " + " + v0 + " .( t - " + t0 + " ) " + " + " + a + " / 2" + " .(t- " + t0 + " )^2";
        // Five inputs' worth of text plus the fixed characters: 3 + 8 + 3 + 3 + 4 + 6 + 4 = 31, in
        // the order of the pieces above, 163866 in all. With the length compared first, a failure
        // reports how many characters arrived.
        QCOMPARE(text(form, "Text12").size(), 5 * 32767 + 31);
        QVERIFY(text(form, "Text12") == equation);
    }

    // --- the options --------------------------------------------------------------------------

    void option_data() {
        // The row names the same field twice: "field" is the name used for typing, "control" the
        // one used to read its text and state.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::newRow("free fall") << u"Caída libre"_s << acceleration << u"text4"_s << u"9,8"_s;
        QTest::newRow("no initial velocity")
            << u"Sin velocidad inicial"_s << velocity << u"text2"_s << u"0"_s;
        QTest::newRow("no initial abscissa") << u"Sin abscisa inicial"_s << abscissa << u"text3"_s << u"0"_s;
        QTest::newRow("no initial time") << u"Sin tiempo inicial"_s << initialTime << u"text5"_s << u"0"_s;
    }

    void option() {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QString, control);
        QFETCH(QString, value);
        auto& form = *calculator;
        QWidget* box = test::findByName(form, caption);
        QVERIFY(box);
        auto& edit = form.textBox(control);

        // Ticked: the value replaces what was typed and the field takes no input.
        QVERIFY(test::type(form, field, "7"));
        QVERIFY(test::click(form, caption));
        // The box was found by its caption; this ties the caption to the check box at the field's
        // index, so captions swapped between two boxes would fail here.
        QCOMPARE(box, form.checkBox(checkBoxes[optionFields.indexOf(control)]).widget());
        QCOMPARE(form.checkBox(checkBoxes[optionFields.indexOf(control)]).value(), 1);
        QCOMPARE(edit.text(), value);
        QVERIFY(!edit.enabled());
        // The typing helper still returns true on a disabled field, so it is the unchanged text
        // below that shows the keys were not taken.
        QVERIFY(test::type(form, field, "8"));
        QCOMPARE(edit.text(), value);

        // Unticked: the value goes and the field is free again.
        QVERIFY(test::click(form, caption));
        QCOMPARE(form.checkBox(checkBoxes[optionFields.indexOf(control)]).value(), 0);
        QCOMPARE(edit.text(), QString());
        QVERIFY(edit.enabled());

        // A field that no longer holds the value keeps its text when unticked.
        QVERIFY(test::click(form, caption));
        // Code can still write to the disabled field. With 9,8 the text becomes 9,81, which no
        // longer equals the option's value, so unticking frees the field without emptying it.
        edit.setText(value + "1");
        QVERIFY(test::click(form, caption));
        QCOMPARE(edit.text(), value + "1");
        QVERIFY(edit.enabled());

        // The other fields are not touched.
        for (const QString& other : optionFields)
            if (other != control) {
                QCOMPARE(text(form, other), QString());
                QVERIFY(form.textBox(other).enabled());
            }
    }

    // Setting a box by code raises its Click only when its state changes.
    void optionRunsOnlyOnChange() {
        auto& form = *calculator;
        // The text is the option's own value on purpose: if setting 0 over 0 ran the Click,
        // unticking would find 9,8 and clear it.
        QVERIFY(test::type(form, acceleration, "9,8"));
        form.checkBox("Check1").setValue(0);
        QCOMPARE(text(form, "text4"), "9,8");
        form.checkBox("Check1").setValue(1);
        QVERIFY(!form.textBox("text4").enabled());
        // The 5 would turn back into 9,8 if setting 1 over 1 ran the Click again.
        form.textBox("text4").setText("5");
        form.checkBox("Check1").setValue(1);
        QCOMPARE(text(form, "text4"), "5");
    }

    void optionsFeedTheResults_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("metres");
        QTest::addColumn<QString>("kilometres");
        QTest::addColumn<QString>("equation");
        // With everything else fixed by the options, the final time alone is enough: 4,9 * 2^2 =
        // 19,6.
        QTest::newRow("all four") << QStringList{"Caída libre", "Sin velocidad inicial",
                                                 "Sin abscisa inicial", "Sin tiempo inicial"}
                                  << QStringList{finalTime} << QStringList{"2"} << u"19,6"_s << u"0,0196"_s
                                  << u"9,8 / 2 .(t- 0 )^2"_s;
        // Without a final time there is an equation but no position.
        QTest::newRow("no initial velocity")
            << QStringList{"Sin velocidad inicial"} << QStringList{abscissa, acceleration, initialTime}
            << QStringList{"5", "9,8", "1"} << u""_s << u""_s << u"5 + 9,8 / 2 .(t- 1 )^2 "_s;
        // The fixed zero counts as an input like a typed one: 0 + 3 * 2 + 4,9 * 4 = 25,6.
        QTest::newRow("no initial abscissa") << QStringList{"Sin abscisa inicial"}
                                             << QStringList{velocity, acceleration, initialTime, finalTime}
                                             << QStringList{"3", "9,8", "1", "3"} << u"25,6"_s << u"0,0256"_s
                                             << u"3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s;
    }

    void optionsFeedTheResults() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, typed);
        QFETCH(QString, metres);
        QFETCH(QString, kilometres);
        QFETCH(QString, equation);
        auto& form = *calculator;
        // The options go first and the row types only into the fields they leave free, because a
        // ticked option's field takes no keys.
        for (const QString& option : options)
            QVERIFY(test::click(form, option));
        for (qsizetype i = 0; i < fields.size(); ++i)
            QVERIFY(test::type(form, fields[i], typed[i]));
        // One position period is enough for both timers, since the equation tick at 1265 ms falls
        // within it.
        session->advance(positionTick);
        QCOMPARE(text(form, "Text7"), metres);
        QCOMPARE(text(form, "text1"), kilometres);
        QCOMPARE(text(form, "Text12"), equation);
    }

    // --- clear, "?", "Volver" -----------------------------------------------------------------

    void clearButton() {
        auto& form = *calculator;
        QVERIFY(test::click(form, "Caída libre"));
        QVERIFY(test::click(form, "Sin tiempo inicial"));
        QVERIFY(test::type(form, velocity, "3"));
        QVERIFY(test::type(form, abscissa, "5"));
        QVERIFY(test::type(form, finalTime, "3"));
        session->advance(positionTick);
        // 5 + 3 * 3 + 4,9 * 9 = 58,1, with 9,8 and the initial time 0 supplied by the options.
        QCOMPARE(text(form, "Text7"), "58,1");
        QCOMPARE(text(form, "text1"), "0,0581");
        const QString equation = "5 + 3 .( t - 0 )  + 9,8 / 2 .(t- 0 )^2";
        QCOMPARE(text(form, "Text12"), equation);

        // The button unticks the boxes, frees their fields and empties the inputs and results at
        // once. The equation is not touched by it and goes only when its own tick finds the inputs
        // empty.
        QVERIFY(test::click(form, "Borrar datos"));
        for (const QString& box : checkBoxes)
            QCOMPARE(form.checkBox(box).value(), 0);
        for (const QString& field : allFields)
            if (field != "Text12")
                QCOMPARE(text(form, field), QString());
        for (const QString& field : optionFields)
            QVERIFY(form.textBox(field).enabled());
        QCOMPARE(text(form, "Text12"), equation); // until the next equation tick, at 2530 ms
        // The clock stands at 1540 ms, so 2 * 1265 - 1540 - 1 = 989 ms brings it to 2529, one
        // short of the second equation tick.
        session->advance(2 * equationTick - positionTick - 1);
        QCOMPARE(text(form, "Text12"), equation);
        session->advance(1);
        QCOMPARE(text(form, "Text12"), QString());
        // More ticks of both timers must not bring a value back.
        session->advance(2 * positionTick);
        for (const QString& field : allFields)
            QCOMPARE(text(form, field), QString());

        // The timers go on.
        QVERIFY(fill(form, "3", "5", "9,8", "1", "3"));
        // Whatever the phase of the timer after the odd advances above, a full period contains one
        // position tick.
        session->advance(positionTick);
        QCOMPARE(text(form, "Text7"), "30,6");
    }

    void designState() {
        auto& form = *calculator;
        QCOMPARE(form.caption(), "Movimiento rectilíneo y uniformemente acelerado");
        for (const QString& field : allFields)
            QCOMPARE(text(form, field), QString());
        for (const QString& box : checkBoxes)
            QCOMPARE(form.checkBox(box).value(), 0);
        for (const auto& c : form.controls())
            QVERIFY2(c->enabled(), qPrintable(c->name()));
        // Both timers run from the moment the form opens; no input or button has to start them.
        QVERIFY(form.timer("Timer2").enabled());
        QVERIFY(form.timer("Timer4").enabled());
        // Focus opens on the first option and goes in reading order: the options, the inputs in
        // the formula's order, the results, the buttons (the design's visits the kilometres
        // among the inputs).
        QCOMPARE(QApplication::focusWidget(), form.checkBox("Check1").widget());
        const QStringList order = {"Check1",   "Check2",   "Check3",   "Check4",  "text2", "text3",
                                   "text4",    "text5",    "text6",    "Text7",   "text1", "Text12",
                                   "Command1", "Command2", "Command3", "Command4"};
        // Starts at 1 because Check1 already has the focus; each Tab must move exactly one place,
        // so a control added to the form's tab order has to be added to the list too.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.control(order[i])->widget());
        }
        // The results cannot be typed into.
        QVERIFY(test::type(form, "Abscisa", "1"));
        QVERIFY(test::type(form, "km", "1"));
        QCOMPARE(text(form, "Text7"), QString());
        QCOMPARE(text(form, "text1"), QString());
    }

    // The results and the equation take no key that types, not even the keypad's decimal key,
    // which types a comma in the fields that take input.
    void resultsTakeNoKeypadComma_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        // Here "field" is the control's name, not the one a screen reader reads. The key travels
        // as an int and is turned back into a Qt::Key when it is sent.
        QTest::newRow("metres, keypad point") << u"Text7"_s << int(Qt::Key_Period) << u"30,6"_s;
        QTest::newRow("metres, keypad comma") << u"Text7"_s << int(Qt::Key_Comma) << u"30,6"_s;
        QTest::newRow("kilometres, keypad point") << u"text1"_s << int(Qt::Key_Period) << u"0,0306"_s;
        QTest::newRow("equation, keypad point")
            << u"Text12"_s << int(Qt::Key_Period) << u"5 + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"_s;
    }
    void resultsTakeNoKeypadComma() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, shown);
        auto& form = *calculator;
        QVERIFY(fill(form, "3", "5", "9,8", "1", "3"));
        // By 1540 ms both ticks have run, so all three read-only fields hold text that a stray
        // comma would alter.
        session->advance(positionTick);
        QCOMPARE(text(form, field), shown);
        QWidget* result = form.textBox(field).widget();
        QTest::mouseClick(result, Qt::LeftButton);
        // A read-only result still takes the focus, so the keys below really reach it. They are
        // sent at both ends of the text, after Home and after End.
        QVERIFY(result->hasFocus());
        QTest::keyClick(result, Qt::Key_Home);
        QTest::keyClick(result, Qt::Key(key), Qt::KeypadModifier);
        QTest::keyClick(result, Qt::Key_End);
        QTest::keyClick(result, Qt::Key(key), Qt::KeypadModifier);
        QCOMPARE(text(form, field), shown);
        // In an input the same key types the comma.
        QWidget* input = form.textBox("text6").widget();
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClick(input, Qt::Key_End);
        // The field holds the final time 3, so the comma and a 5 after it give 3,5 whether the
        // keypad sends a point or a comma.
        QTest::keyClick(input, Qt::Key(key), Qt::KeypadModifier);
        QTest::keyClick(input, Qt::Key_5);
        QCOMPARE(text(form, "text6"), "3,5");
    }

    // "?" covers the calculator with its explanation; both timers go on beneath it.
    void questionMarkShowsTheExplanation() {
        auto& form = *calculator;
        QVERIFY(fill(form, "3", "5", "9,8", "1", "3"));
        QVERIFY(
            test::click(form, "Explicación del movimiento rectilíneo y uniformemente variado")); // the "?"
        // The session has to settle before its top form is asked for, here and again after
        // "Volver".
        session->settle();
        auto* explanation = session->top<MotionExplanation>();
        QVERIFY(explanation);
        QCOMPARE(explanation->opener(), &form);
        // The calculator stays open beneath and only loses input, which is why its ticks can still
        // fill the results below.
        QVERIFY(!form.takesInput());
        session->advance(positionTick);
        QCOMPARE(text(form, "Text7"), "30,6");
        QCOMPARE(text(form, "Text12"), "5 + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2");

        QVERIFY(test::click(*explanation, "Volver"));
        session->settle();
        QCOMPARE(session->top(), &form);
        QVERIFY(form.takesInput());
    }

    void volverAndReopen() {
        auto& form = *calculator;
        QVERIFY(test::click(form, "Caída libre"));
        // The acceleration is locked at 9,8 by the option, so the empty text typed into it changes
        // nothing and the result is the example's 30,6.
        QVERIFY(fill(form, "3", "5", "", "1", "3"));
        session->advance(positionTick);
        QCOMPARE(text(form, "Text7"), "30,6");

        QVERIFY(test::click(form, "Volver"));
        session->settle();
        QCOMPARE(session->top(), opener);
        QVERIFY(opener->takesInput());
        // Time runs on past two position periods with the calculator closed, so a timer that
        // outlived its form would fire here.
        session->advance(2 * positionTick); // the timers went with the form

        // A second opening starts from the design state: nothing typed or ticked before carries
        // over, and the acceleration is free again. From here on only the new form is read.
        auto* again = opener->press();
        QVERIFY(again);
        for (const QString& field : allFields)
            QCOMPARE(text(*again, field), QString());
        for (const QString& box : checkBoxes)
            QCOMPARE(again->checkBox(box).value(), 0);
        QVERIFY(again->textBox("text4").enabled());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMotionCalculator)
#include "tst_motion_calculator.moc"
