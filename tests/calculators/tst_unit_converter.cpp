// SPDX-License-Identifier: GPL-3.0-or-later
// The unit converter: one press of "Convertir" fills the empty field of each row once, 110 ms
// later (the pair timers' 100 ms paced to two 55 ms system ticks); a source that is not a
// number is tried again every 110 ms until the row settles.
#include "calculators/unit_converter.h"
#include "support/session.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// The pair timers' period.
constexpr int tick = 110;

// The main window's part: a form that opens the converter.
using Opener = test::Opener<UnitConverter>;

// The eight fields, known by their units: left fields first, then the right ones.
const QStringList Units = {"km/h", "kp", "atm", "°C", "m/s", "N", "Pa", "K"};
const QStringList Fields = {"Text1", "Text2", "Text3", "Text4", "Text8", "Text9", "Text10", "Text11"};

} // namespace

class UnitConverterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;
    UnitConverter* form = nullptr;

    QString text(const QString& unit) const { return form->textBox(Fields[Units.indexOf(unit)]).text(); }
    QStringList all() const {
        QStringList texts;
        for (const QString& field : Fields)
            texts << form->textBox(field).text();
        return texts;
    }
    [[nodiscard]] bool convert() { return test::click(*form, "Convertir"); }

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

    void opensEmptyWithTheFocusInTheFirstField() {
        QCOMPARE(form->caption(), QString("Conversiones"));
        QCOMPARE(form->window()->focusWidget(), form->textBox("Text1").widget());
        QCOMPARE(all(), QStringList(8, QString()));
    }

    // A value typed on one side; "Convertir"; 110 ms later the other side.
    void convertsTowardsTheEmptyField_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("km/h to m/s") << u"km/h"_s << u"36"_s << u"m/s"_s << u"10"_s;
        QTest::newRow("m/s to km/h") << u"m/s"_s << u"10"_s << u"km/h"_s << u"36"_s;
        QTest::newRow("km/h to m/s, repeating") << u"km/h"_s << u"100"_s << u"m/s"_s << u"27,7777777777778"_s;
        QTest::newRow("kp to N") << u"kp"_s << u"1"_s << u"N"_s << u"9,8"_s;
        QTest::newRow("N to kp") << u"N"_s << u"10"_s << u"kp"_s << u"1,02040816326531"_s;
        QTest::newRow("atm to Pa") << u"atm"_s << u"1"_s << u"Pa"_s << u"101325"_s;
        QTest::newRow("Pa to atm") << u"Pa"_s << u"100000"_s << u"atm"_s << u"0,986923266716013"_s;
        QTest::newRow("°C to K") << u"°C"_s << u"25"_s << u"K"_s << u"298"_s;
        QTest::newRow("K to °C") << u"K"_s << u"0"_s << u"°C"_s << u"-273"_s;
        QTest::newRow("°C to K, decimal") << u"°C"_s << u"0,15"_s << u"K"_s << u"273,15"_s;
        QTest::newRow("negative speed") << u"km/h"_s << u"-72"_s << u"m/s"_s << u"-20"_s;
    }
    void convertsTowardsTheEmptyField() {
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QVERIFY(test::type(*form, from, typed));
        session->advance(1000);
        QCOMPARE(text(to), QString()); // nothing without a press
        QVERIFY(convert());
        session->advance(tick - 1);
        QCOMPARE(text(to), QString());
        session->advance(1);
        QCOMPARE(text(to), result);
        QCOMPARE(text(from), typed);
    }

    // A converted value too long for its field is shown with the digits that fit, rounded; its
    // whole text stays for a copy, a screen reader and the tooltip. The right fields are 97
    // pixels wide, the left ones 89.
    void longValuesFitTheirFields_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("shown");
        QTest::newRow("100 km/h") << u"km/h"_s << u"100"_s << u"m/s"_s << u"27,7777777777778"_s
                                  << u"27,777777777778"_s;
        QTest::newRow("10 N") << u"N"_s << u"10"_s << u"kp"_s << u"1,02040816326531"_s << u"1,020408163265"_s;
        QTest::newRow("100000 Pa") << u"Pa"_s << u"100000"_s << u"atm"_s << u"0,986923266716013"_s
                                   << u"0,986923266716"_s;
        QTest::newRow("1 Pa") << u"Pa"_s << u"1"_s << u"atm"_s << u"9,86923266716013E-06"_s
                              << u"9,86923267E-06"_s;
        QTest::newRow("fits") << u"km/h"_s << u"36"_s << u"m/s"_s << u"10"_s << u"10"_s;
    }
    void longValuesFitTheirFields() {
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, to);
        QFETCH(QString, whole);
        QFETCH(QString, shown);
        QVERIFY(test::type(*form, from, typed));
        QVERIFY(convert());
        session->advance(tick);
        const rt::TextBox& field = form->textBox(Fields[Units.indexOf(to)]);
        QCOMPARE(field.text(), whole);
        QCOMPARE(test::shownText(field), shown);
        QCOMPARE(test::spokenValue(field), whole);
        QCOMPARE(field.widget()->toolTip(), shown == whole ? QString() : whole);
    }

    void onePressFillsEveryRow() {
        QVERIFY(test::type(*form, "km/h", "36"));
        QVERIFY(test::type(*form, "N", "9,8"));
        QVERIFY(test::type(*form, "atm", "2"));
        QVERIFY(test::type(*form, "K", "300"));
        QVERIFY(convert());
        session->advance(tick);
        QCOMPARE(all(), (QStringList{"36", "1", "2", "27", "10", "9,8", "202650", "300"}));
    }

    // A row full from an earlier conversion, either way, and an empty row, are left alone by a
    // press: what the student typed stays as typed ("10,0", not the "10" the program writes).
    void fullAndEmptyRowsAreLeftAlone_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("converted from the left")
            << u"km/h"_s << u"36"_s << QStringList{"36", "", "", "", "10", "", "", ""};
        QTest::newRow("converted from the right")
            << u"m/s"_s << u"10,0"_s << QStringList{"36", "", "", "", "10,0", "", "", ""};
    }
    void fullAndEmptyRowsAreLeftAlone() {
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QVERIFY(test::type(*form, unit, typed));
        QVERIFY(convert());
        session->advance(tick);
        QVERIFY(convert());
        session->advance(500);
        QCOMPARE(all(), shown);
    }

    // A value typed or pasted over one field of a converted row empties the other at once, so
    // the row never shows two values that disagree, and the next press fills it from the new
    // value. A field emptied by the student leaves the other as it is.
    void rowEditedAfterAConversion_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("emptied"); // the field the edit empties, if any
        QTest::addColumn<QString>("after");   // the emptied field once "Convertir" has run
        QTest::newRow("source typed over") << u"km/h"_s << u"100"_s << u"m/s"_s << u"27,7777777777778"_s
                                           << u"km/h"_s << u"72"_s << false << u"m/s"_s << u"20"_s;
        QTest::newRow("converted value typed over")
            << u"km/h"_s << u"100"_s << u"m/s"_s << u"27,7777777777778"_s << u"m/s"_s << u"10"_s << false
            << u"km/h"_s << u"36"_s;
        QTest::newRow("converted value pasted over")
            << u"kp"_s << u"1"_s << u"N"_s << u"9,8"_s << u"N"_s << u"4,9"_s << true << u"kp"_s << u"0,5"_s;
        // Nothing disagrees; the press fills the emptied source again from the other side.
        QTest::newRow("source emptied")
            << u"°C"_s << u"25"_s << u"K"_s << u"298"_s << u"°C"_s << u""_s << false << u""_s << u"25"_s;
    }
    void rowEditedAfterAConversion() {
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, to);
        QFETCH(QString, converted);
        QFETCH(QString, edited);
        QFETCH(QString, value);
        QFETCH(bool, paste);
        QFETCH(QString, emptied);
        QFETCH(QString, after);
        QVERIFY(test::type(*form, from, typed));
        QVERIFY(convert());
        session->advance(tick);
        QCOMPARE(text(to), converted);
        QCOMPARE(text(from), typed); // the converter's own write empties nothing

        if (paste) {
            auto* field = qobject_cast<QLineEdit*>(test::findByName(*form, edited));
            QVERIFY(field);
            QApplication::clipboard()->setText(value);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QVERIFY(test::type(*form, edited, value));
        }
        QCOMPARE(text(edited), value);
        const QString other = edited == from ? to : from;
        QCOMPARE(text(other), emptied.isEmpty() ? converted : QString());
        QVERIFY(convert());
        session->advance(tick);
        if (emptied.isEmpty()) {
            QCOMPARE(text(edited), after);
            QCOMPARE(text(other), converted);
        } else {
            QCOMPARE(text(edited), value);
            QCOMPARE(text(emptied), after);
        }
    }

    // Each row converts once per press: a target emptied afterwards stays empty until the
    // next press.
    void convertsOncePerPress() {
        QVERIFY(test::type(*form, "km/h", "36"));
        QVERIFY(convert());
        session->advance(tick);
        QCOMPARE(text("m/s"), QString("10"));
        QTest::mouseDClick(form->textBox("Text8").widget(), Qt::LeftButton);
        QVERIFY(test::type(*form, "km/h", "72"));
        session->advance(2000);
        QCOMPARE(text("m/s"), QString());
        QVERIFY(convert());
        session->advance(tick);
        QCOMPARE(text("m/s"), QString("20"));
        for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4"})
            QVERIFY(!form->timer(timer).enabled());
    }

    // A source that is not a number: the row is tried again every 110 ms, without another
    // press, until its text becomes a number; the other rows convert at once.
    void retriesUntilTheSourceIsANumber_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("marked"); // the source is no number
        QTest::newRow("letters") << u"km/h"_s << u"abc"_s << u"72"_s << u"m/s"_s << u"20"_s << true;
        QTest::newRow("a blank") << u"N"_s << u" "_s << u"19,6"_s << u"kp"_s << u"2"_s << true;
        QTest::newRow("overflow") << u"atm"_s << u"1E304"_s << u"1"_s << u"Pa"_s << u"101325"_s << false;
        QTest::newRow("two commas") << u"K"_s << u"273,,5"_s << u"273,5"_s << u"°C"_s << u"0,5"_s << true;
    }
    void retriesUntilTheSourceIsANumber() {
        QFETCH(QString, from);
        QFETCH(QString, bad);
        QFETCH(QString, good);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QFETCH(bool, marked);
        const rt::TextBox& source = form->textBox(Fields[Units.indexOf(from)]);
        // Another row, filled on the left, converts at the first tick all the same.
        const qsizetype row = Units.indexOf(from) % 4;
        const QString& otherLeft = Units[(row + 1) % 4];
        const QString& otherRight = Units[(row + 1) % 4 + 4];
        QVERIFY(test::type(*form, from, bad));
        QVERIFY(test::type(*form, otherLeft, "1"));
        QVERIFY(convert());
        session->advance(tick);
        QVERIFY(!text(otherRight).isEmpty());
        session->advance(9 * tick);
        QCOMPARE(text(to), QString());
        QCOMPARE(text(from), bad);
        QCOMPARE(source.marked(), marked);
        session->advance(50);
        QVERIFY(test::type(*form, from, good));
        QVERIFY(!source.marked());
        session->advance(tick - 50 - 1);
        QCOMPARE(text(to), QString());
        session->advance(1);
        QCOMPARE(text(to), result);
        // Settled: a later change converts nothing until the next press.
        QVERIFY(test::type(*form, to, ""));
        session->advance(500);
        QCOMPARE(text(to), QString());
    }

    // The retries also end at the first tick that runs to its end without converting.
    void retriesEnd_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("source emptied") << 0;
        QTest::newRow("target filled") << 1;
        QTest::newRow("Borrar") << 2;
        QTest::newRow("source double-clicked") << 3;
    }
    void retriesEnd() {
        QFETCH(int, how);
        QVERIFY(test::type(*form, "km/h", "abc"));
        QVERIFY(convert());
        session->advance(300);
        switch (how) {
        case 0:
            QVERIFY(test::type(*form, "km/h", ""));
            break;
        case 1:
            QVERIFY(test::type(*form, "m/s", "5"));
            break;
        case 2:
            QVERIFY(test::click(*form, "Borrar"));
            break;
        case 3:
            QTest::mouseDClick(form->textBox("Text1").widget(), Qt::LeftButton);
            break;
        default:
            QFAIL("no such way to end the retries");
        }
        session->advance(tick); // this tick ends the retries
        QVERIFY(test::type(*form, "km/h", "72"));
        QVERIFY(test::type(*form, "m/s", ""));
        session->advance(1000);
        QCOMPARE(text("m/s"), QString());
        QVERIFY(!form->timer("Timer1").enabled());
    }

    // A second press while a row retries: that row goes on retrying, the others convert again.
    void pressWhileRetrying() {
        QVERIFY(test::type(*form, "km/h", "abc"));
        QVERIFY(test::type(*form, "kp", "1"));
        QVERIFY(convert());
        session->advance(150);
        QCOMPARE(text("N"), QString("9,8"));
        QVERIFY(test::type(*form, "N", ""));
        QVERIFY(convert());
        session->advance(tick);
        QCOMPARE(text("N"), QString("9,8"));
        QCOMPARE(text("m/s"), QString());
        QVERIFY(test::type(*form, "km/h", "18"));
        session->advance(tick);
        QCOMPARE(text("m/s"), QString("5"));
    }

    void doubleClickEmptiesOnlyThatField_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Units.size(); ++i)
            QTest::newRow(qPrintable(Units[i])) << i;
    }
    void doubleClickEmptiesOnlyThatField() {
        QFETCH(int, index);
        for (const QString& unit : Units.mid(0, 4))
            QVERIFY(test::type(*form, unit, "1"));
        QVERIFY(convert());
        session->advance(tick);
        QStringList expected{"1", "1", "1", "1", "0,277777777777778", "9,8", "101325", "274"};
        QCOMPARE(all(), expected);
        QWidget* field = form->textBox(Fields[index]).widget();
        QTest::mouseDClick(field, Qt::LeftButton);
        const QString emptied = expected[index];
        expected[index] = QString();
        QCOMPARE(all(), expected);
        // Ctrl+Z brings the text back, as for any edit; as any value put back by the student, it
        // empties its partner, which the next "Convertir" fills from it again.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        expected[index] = emptied;
        expected[(index + 4) % 8] = QString();
        QCOMPARE(all(), expected);
    }

    // No temperature lies below absolute zero (-273 °C, 0 K): the source is marked and told, and
    // nothing is converted.
    void belowAbsoluteZero_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("converted"); // "" when refused
        QTest::newRow("-273 °C is 0 K") << u"°C"_s << u"-273"_s << u"0"_s;
        QTest::newRow("below -273 °C") << u"°C"_s << u"-273,5"_s << u""_s;
        QTest::newRow("0 K is -273 °C") << u"K"_s << u"0"_s << u"-273"_s;
        QTest::newRow("below 0 K") << u"K"_s << u"-1"_s << u""_s;
    }
    void belowAbsoluteZero() {
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(QString, converted);
        session->listen();
        QVERIFY(test::type(*form, unit, typed));
        QVERIFY(convert());
        session->advance(10 * tick);
        const QString other = unit == u"K" ? u"°C"_s : u"K"_s;
        QCOMPARE(text(other), converted);
        const rt::TextBox& source = form->textBox(Fields[Units.indexOf(unit)]);
        QCOMPARE(source.marked(), converted.isEmpty());
        const QString how = u"Se convierte con el botón Convertir."_s;
        QCOMPARE(test::spokenDescription(source),
                 converted.isEmpty() ? u"por debajo del cero absoluto"_s : how);
        session->advance(2000);
        if (converted.isEmpty()) {
            QVERIFY(session->takeAnnouncements().join(u' ').contains(u"por debajo del cero absoluto"_s));
            // A possible temperature takes the mark off, and the field's own description is back.
            QVERIFY(test::type(*form, unit, u"300"_s));
            QVERIFY(!source.marked());
            QCOMPARE(test::spokenDescription(source), how);
        }
    }

    void borrarEmptiesEveryField() {
        for (const QString& unit : Units)
            QVERIFY(test::type(*form, unit, "5"));
        QVERIFY(test::click(*form, "Borrar"));
        QCOMPARE(all(), QStringList(8, QString()));
    }

    void backCloses() {
        QVERIFY(test::type(*form, "km/h", "36"));
        QVERIFY(test::click(*form, "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), 1);
        form = session->top<Opener>()->press();
        QVERIFY(form);
        QCOMPARE(all(), QStringList(8, QString()));
    }
};

QTEST_MAIN(UnitConverterTest)
#include "tst_unit_converter.moc"
