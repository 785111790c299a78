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

    [[nodiscard]] bool fill(const QString& force, const QString& surface, const QString& pressure) {
        return test::type(*form, "Fuerza", force) && test::type(*form, "Superficie", surface) &&
               test::type(*form, "Presión", pressure);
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
        QTest::newRow("typed pressure replaced")
            << u"10"_s << u"4"_s << u"99"_s << QStringList{"10", "4", "2,5"} << u""_s;
        QTest::newRow("repeating quotient")
            << u"1"_s << u"3"_s << u""_s << QStringList{"1", "3", "0,333333333333333"} << u""_s;
        // A pressure it cannot compute goes: none stays beside a force and surface it did not
        // come from.
        QTest::newRow("surface zero") << u"10"_s << u"0"_s << u"7"_s << QStringList{"10", "0", ""} << u""_s;
        QTest::newRow("zero over zero") << u"0"_s << u"0"_s << u""_s << QStringList{"0", "0", ""} << u""_s;
        QTest::newRow("surface no number")
            << u"10"_s << u"abc"_s << u"7"_s << QStringList{"10", "abc", ""} << u"Text2"_s;
        QTest::newRow("force a blank")
            << u" "_s << u"4"_s << u"7"_s << QStringList{" ", "4", ""} << u"Text1"_s;
        QTest::newRow("overflow") << u"1E300"_s << u"1E-300"_s << u"7"_s << QStringList{"1E300", "1E-300", ""}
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
        // 1. neither force nor surface: the pressure goes.
        QTest::newRow("only pressure") << u""_s << u""_s << u"2,5"_s << QStringList{"", "", ""} << u""_s;
        QTest::newRow("all empty") << u""_s << u""_s << u""_s << QStringList{"", "", ""} << u""_s;
        // d. nothing to solve.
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

    // A solved force makes the row full: the next tick recomputes the pressure from it.
    void solvedForceIsFollowedByThePressure() {
        QVERIFY(fill("", "4", "2,50"));
        session->advance(period);
        QCOMPARE(fields(), (QStringList{"10", "4", "2,50"}));
        session->advance(period);
        QCOMPARE(fields(), (QStringList{"10", "4", "2,5"}));
    }

    // To solve for the surface again, it must be emptied first.
    void fullRowSolvesOnlyThePressure() {
        QVERIFY(fill("10", "4", ""));
        session->advance(period);
        QVERIFY(test::type(*form, "Presión", "5"));
        session->advance(period);
        QCOMPARE(fields(), (QStringList{"10", "4", "2,5"}));
        QVERIFY(test::type(*form, "Superficie", ""));
        QVERIFY(test::type(*form, "Presión", "5"));
        session->advance(period);
        QCOMPARE(fields(), (QStringList{"10", "2", "5"}));
        session->advance(period);
        QCOMPARE(fields(), (QStringList{"10", "2", "5"}));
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
