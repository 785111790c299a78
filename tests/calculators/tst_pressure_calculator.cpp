// SPDX-License-Identifier: GPL-3.0-or-later
// The pressure calculator: every 1540 ms (1500 paced to 55 ms system ticks) it solves p = F / S for whichever
// of pressure, force and surface is missing.
#include "calculators/pressure_calculator.h"
#include "support/session.h"

#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {
// The recomputation timer's period: 1500 ms paced to 28 system ticks of 55 ms.
constexpr int period = 1540;
} // namespace

namespace {

// The main window's part: a form that opens the calculator.
using Opener = test::Opener<PressureCalculator>;

} // namespace

class PressureCalculatorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;
    PressureCalculator* form = nullptr;

    // Types the three fields, as a student does, then leaves the last one with Tab.
    [[nodiscard]] bool fill(const QString& force, const QString& surface, const QString& pressure) {
        if (!(test::type(*form, "Fuerza", force) && test::type(*form, "Superficie", surface) &&
              test::type(*form, "Presión", pressure)))
            return false;
        test::pressKey(Qt::Key_Tab);
        return true;
    }
    QStringList fields() const {
        return {form->textBox("Text1").text(), form->textBox("Text2").text(), form->textBox("Text3").text()};
    }

private Q_SLOTS:
    void init() {
        session = std::make_unique<test::Session>();
        form = session->open<Opener>().press();
        QVERIFY(form);
    }
    void cleanup() {
        form = nullptr;
        session.reset();
    }

    void opensWithTheFocusInTheForce() {
        QCOMPARE(form->caption(), QString("Presión"));
        QCOMPARE(form->window()->focusWidget(), form->textBox("Text1").widget());
        QCOMPARE(test::accessibleName(form->textBox("Text1").widget()), QString("Fuerza, en newtons"));
    }

    // One tick, from the texts typed into force, surface and pressure.
    void tick_data() {
        QTest::addColumn<QString>("force");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("marked"); // the field that is no number, if any

        // a. force and surface: the pressure.
        QTest::newRow("pressure") << u"10"_s << u"4"_s << u""_s << QStringList{"10", "4", "2,5"} << u""_s;
        QTest::newRow("negative force")
            << u"-10"_s << u"4"_s << u""_s << QStringList{"-10", "4", "-2,5"} << u""_s;
        QTest::newRow("repeating quotient")
            << u"1"_s << u"3"_s << u""_s << QStringList{"1", "3", "0,333333333333333"} << u""_s;
        // A pressure it cannot compute stays empty.
        QTest::newRow("surface zero") << u"10"_s << u"0"_s << u""_s << QStringList{"10", "0", ""} << u""_s;
        QTest::newRow("zero over zero") << u"0"_s << u"0"_s << u""_s << QStringList{"0", "0", ""} << u""_s;
        QTest::newRow("surface no number")
            << u"10"_s << u"abc"_s << u""_s << QStringList{"10", "abc", ""} << u"Text2"_s;
        QTest::newRow("force a blank")
            << u" "_s << u"4"_s << u""_s << QStringList{" ", "4", ""} << u"Text1"_s;
        QTest::newRow("overflow") << u"1E300"_s << u"1E-300"_s << u""_s << QStringList{"1E300", "1E-300", ""}
                                  << u""_s;
        // b. surface and pressure: the force.
        QTest::newRow("force") << u""_s << u"4"_s << u"2,5"_s << QStringList{"10", "4", "2,5"} << u""_s;
        QTest::newRow("force, pressure zero")
            << u""_s << u"4"_s << u"0"_s << QStringList{"0", "4", "0"} << u""_s;
        QTest::newRow("force, surface zero")
            << u""_s << u"0"_s << u"5"_s << QStringList{"0", "0", "5"} << u""_s;
        QTest::newRow("force, pressure no number")
            << u""_s << u"4"_s << u"x"_s << QStringList{"", "4", "x"} << u"Text3"_s;
        QTest::newRow("force, surface no number")
            << u""_s << u"4,,5"_s << u"2"_s << QStringList{"", "4,,5", "2"} << u"Text2"_s;
        // c. force and pressure: the surface.
        QTest::newRow("surface") << u"10"_s << u""_s << u"2,5"_s << QStringList{"10", "4", "2,5"} << u""_s;
        QTest::newRow("surface, pressure zero")
            << u"10"_s << u""_s << u"0"_s << QStringList{"10", "", "0"} << u""_s;
        QTest::newRow("surface, force no number")
            << u"x"_s << u""_s << u"2"_s << QStringList{"x", "", "2"} << u"Text1"_s;
        // All three the student's: nothing is written, nothing lost; a text that is no number is
        // marked all the same.
        QTest::newRow("all three typed")
            << u"10"_s << u"4"_s << u"99"_s << QStringList{"10", "4", "99"} << u""_s;
        QTest::newRow("all three, one no number")
            << u"10"_s << u"4"_s << u"9x"_s << QStringList{"10", "4", "9x"} << u"Text3"_s;
        // Two empty: nothing to solve; a pressure typed alone stays.
        QTest::newRow("only pressure") << u""_s << u""_s << u"2,5"_s << QStringList{"", "", "2,5"} << u""_s;
        QTest::newRow("all empty") << u""_s << u""_s << u""_s << QStringList{"", "", ""} << u""_s;
        QTest::newRow("only force") << u"10"_s << u""_s << u""_s << QStringList{"10", "", ""} << u""_s;
        QTest::newRow("only surface") << u""_s << u"4"_s << u""_s << QStringList{"", "4", ""} << u""_s;
    }
    void tick() {
        QFETCH(QString, force);
        QFETCH(QString, surface);
        QFETCH(QString, pressure);
        QFETCH(QStringList, after);
        QFETCH(QString, marked);
        QVERIFY(fill(force, surface, pressure));
        session->advance(period - 1);
        QCOMPARE(fields(), (QStringList{force, surface, pressure}));
        session->advance(1);
        QCOMPARE(fields(), after);
        for (const char* field : {"Text1", "Text2", "Text3"})
            QCOMPARE(form->textBox(field).marked(), marked == QLatin1String(field));
    }

    // A student's edits, key by key, with ticks between them. Each step is "Field:text" (the
    // field's text replaced by typing, the focus in it), "Field+text" (keys typed at its end),
    // "tab", or "tick" (one period of the timer); then the three fields.
    void edits_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a tick between two keys of one value")
            << QStringList{"Superficie:4", "Presión:2", "tick", "Presión+,5", "tick"}
            << QStringList{"10", "4", "2,5"};
        QTest::newRow("a corrected pressure moves the surface")
            << QStringList{"Fuerza:1000", "Presión:200", "tab", "tick", "Presión:250", "tab", "tick"}
            << QStringList{"1000", "4", "250"};
        QTest::newRow("a corrected surface moves the force")
            << QStringList{"Superficie:4", "Presión:2", "tab", "tick", "Superficie:5", "tab", "tick"}
            << QStringList{"10", "5", "2"};
        QTest::newRow("a corrected force moves the pressure")
            << QStringList{"Fuerza:100", "Superficie:2", "tab", "tick", "Fuerza:300", "tick"}
            << QStringList{"300", "2", "150"};
        QTest::newRow("an erased field is not filled back")
            << QStringList{"Fuerza:100", "Superficie:2", "tab", "tick", "Superficie:", "tick", "tick"}
            << QStringList{"100", "", ""};
        QTest::newRow("the erased field typed again")
            << QStringList{"Fuerza:100",  "Superficie:2", "tab",          "tick",
                           "Superficie:", "tick",         "Superficie+5", "tick"}
            << QStringList{"100", "5", "20"};
        QTest::newRow("the answer typed over: all three the student's")
            << QStringList{"Fuerza:10", "Superficie:4", "tab", "tick", "Presión:3", "tick", "tick"}
            << QStringList{"10", "4", "3"};
        QTest::newRow("then one erased and left: solved")
            << QStringList{"Fuerza:10", "Superficie:4", "tab", "tick",
                           "Presión:5", "Superficie:",  "tab", "tick"}
            << QStringList{"10", "2", "5"};
        QTest::newRow("a pressure typed stays as typed")
            << QStringList{"Superficie:4", "Presión:2,50", "tab", "tick", "tick"}
            << QStringList{"10", "4", "2,50"};
        QTest::newRow("the focused empty field is not solved")
            << QStringList{"Fuerza:10", "Superficie:4", "Presión:", "tick", "tick"}
            << QStringList{"10", "4", ""};
    }
    void edits() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        for (const QString& step : steps) {
            if (step == u"tick") {
                session->advance(period);
            } else if (step == u"tab") {
                test::pressKey(Qt::Key_Tab);
            } else if (const qsizetype colon = step.indexOf(u':'); colon > 0) {
                QVERIFY(test::type(*form, step.left(colon), step.mid(colon + 1)));
            } else {
                const qsizetype plus = step.indexOf(u'+');
                QWidget* field = test::findByName(*form, step.left(plus));
                QVERIFY(field);
                field->setFocus();
                QTest::keyClicks(field, step.mid(plus + 1));
            }
        }
        QCOMPARE(fields(), after);
    }

    // A surface of zero leaves no pressure; the next surface gives one again.
    void failedTickEmptiesThePressure() {
        QVERIFY(fill("10", "4", ""));
        session->advance(period);
        QVERIFY(test::type(*form, "Superficie", "0"));
        session->advance(2 * period);
        QCOMPARE(form->textBox("Text3").text(), QString());
        QVERIFY(test::type(*form, "Superficie", "5"));
        session->advance(period);
        QCOMPARE(form->textBox("Text3").text(), QString("2"));
    }

    void clearButtonEmptiesEveryField() {
        QVERIFY(fill("10", "4", ""));
        session->advance(period);
        QCOMPARE(fields(), (QStringList{"10", "4", "2,5"}));
        QVERIFY(test::click(*form, "Borrar datos"));
        QCOMPARE(fields(), (QStringList{"", "", ""}));
        session->advance(period);
        QCOMPARE(fields(), (QStringList{"", "", ""}));
        QVERIFY(fill("9", "3", ""));
        session->advance(period);
        QCOMPARE(form->textBox("Text3").text(), QString("3"));
    }

    void backClosesAndReopensEmpty() {
        QVERIFY(fill("10", "4", ""));
        session->advance(period);
        QVERIFY(test::click(*form, "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), 1);
        form = session->top<Opener>()->press();
        QVERIFY(form);
        QCOMPARE(fields(), (QStringList{"", "", ""}));
    }
};

QTEST_MAIN(PressureCalculatorTest)
#include "tst_pressure_calculator.moc"
