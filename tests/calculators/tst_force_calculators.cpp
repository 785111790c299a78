// SPDX-License-Identifier: GPL-3.0-or-later
// The Coulomb calculator (Form4) and the gravitation calculator (Form21): the force tick, the
// distance message, the clear button, "?" and "Volver". Where the two behave alike one
// data-driven test runs both.
#include "app/main_window.h"
#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "support/session.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

enum class Law { Coulomb, Gravitation };

// What a user sees of each calculator.
struct Sheet {
    QString first, second; // the names of the two quantity fields
    int interval;          // the recomputation timer's period: 1500 or 1000 ms paced to 55 ms ticks
    QString unitForce;     // the force of 1 and 1 at 1 m: the constant itself
};

Sheet sheet(Law law) {
    return law == Law::Coulomb ? Sheet{"1.ª carga", "2.ª carga", 1540, "9000000000"}
                               : Sheet{"1.ª masa", "2.ª masa", 1045, "6,67E-11"};
}

const char* lawName(Law law) {
    return law == Law::Coulomb ? "Coulomb" : "gravitación";
}

} // namespace

Q_DECLARE_METATYPE(Law)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class ForceCalculators : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    rt::Form& open(Law law) {
        if (law == Law::Coulomb)
            return session->open<CoulombCalculator>();
        return session->open<GravitationCalculator>();
    }
    [[nodiscard]] bool fill(const rt::Form& form, Law law, const QString& first, const QString& second,
                            const QString& distance) {
        if (!(test::type(form, sheet(law).first, first) && test::type(form, sheet(law).second, second) &&
              test::type(form, "Distancia", distance)))
            return false;
        test::pressKey(Qt::Key_Tab); // the student moves on from the distance
        return true;
    }
    static QString force(const rt::Form& form) { return form.textBox("Text4").text(); }
    static QStringList fields(const rt::Form& form) {
        QStringList texts;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            texts << form.textBox(name).text();
        return texts;
    }
    static void addBothLaws() {
        QTest::addColumn<Law>("law");
        QTest::newRow("Coulomb") << Law::Coulomb;
        QTest::newRow("gravitación") << Law::Gravitation;
    }
    static QMessageBox* newestBox() {
        const auto boxes = rt::Runtime::instance().messageBoxes();
        return boxes.empty() ? nullptr : qobject_cast<QMessageBox*>(boxes.back());
    }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void force_data() {
        QTest::addColumn<Law>("law");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 C y 2 C a 3 m") << Law::Coulomb << u"1"_s << u"2"_s << u"3"_s << u"2000000000"_s;
        QTest::newRow("milicoulombs") << Law::Coulomb << u"0,001"_s << u"0,002"_s << u"3"_s << u"2000"_s;
        QTest::newRow("cargas de distinto signo")
            << Law::Coulomb << u"1"_s << u"-2"_s << u"3"_s << u"-2000000000"_s;
        QTest::newRow("con blancos alrededor")
            << Law::Coulomb << u" 1 "_s << u"2 "_s << u" 3"_s << u"2000000000"_s;
        QTest::newRow("cociente antes que la constante")
            << Law::Coulomb << u"1E300"_s << u"1"_s << u"1E10"_s << u"9E+289"_s;
        QTest::newRow("dos toneladas métricas a 1 m")
            << Law::Gravitation << u"1000000"_s << u"1000000"_s << u"1"_s << u"66,7"_s;
        QTest::newRow("masa negativa")
            << Law::Gravitation << u"-1000000"_s << u"1000000"_s << u"1"_s << u"-66,7"_s;
        QTest::newRow("fuerza diminuta") << Law::Gravitation << u"1"_s << u"1"_s << u"1"_s << u"6,67E-11"_s;
    }
    // The force follows within one interval of the timer, never sooner.
    void force() {
        QFETCH(Law, law);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, distance);
        QFETCH(QString, expected);
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, first, second, distance));
        session->advance(sheet(law).interval - 1);
        QCOMPARE(force(form), QString());
        session->advance(1);
        QCOMPARE(force(form), expected);
        QCOMPARE(test::messageBoxCount(), 0);
    }

    void forceEmpties_data() {
        QTest::addColumn<Law>("law");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QStringList>("marked"); // the fields that are no number
        for (Law law : {Law::Coulomb, Law::Gravitation}) {
            auto row = [law](const char* what) -> QTestData& {
                return QTest::addRow("%s: %s", lawName(law), what);
            };
            // The tick cannot compute.
            row("distancia que no es un número")
                << law << u"1"_s << u"2"_s << u"abc"_s << QStringList{"Text3"};
            row("primera cantidad que no es un número")
                << law << u"abc"_s << u"2"_s << u"3"_s << QStringList{"Text1"};
            row("segunda cantidad en blanco") << law << u"1"_s << u" "_s << u"3"_s << QStringList{"Text2"};
            row("cuadrado de la distancia nulo") << law << u"1"_s << u"2"_s << u"1E-200"_s << QStringList{};
            row("desbordamiento") << law << u"1E200"_s << u"1E200"_s << u"1"_s << QStringList{};
            // An input is missing: no distance is tested; only a text that is no number is marked.
            row("sin primera cantidad") << law << u""_s << u"2"_s << u"3"_s << QStringList{};
            row("sin segunda cantidad") << law << u"1"_s << u""_s << u"3"_s << QStringList{};
            row("sin distancia") << law << u"1"_s << u"2"_s << u""_s << QStringList{};
            row("distancia cero y la primera cantidad vacía")
                << law << u""_s << u"2"_s << u"0"_s << QStringList{};
            // The second quantity is looked at before the distance: a refusal here would erase
            // the first quantity and the distance the student is still typing beside it.
            row("distancia cero y la segunda cantidad vacía")
                << law << u"1"_s << u""_s << u"0"_s << QStringList{};
            row("vacía y las otras sin número")
                << law << u""_s << u"x"_s << u"y"_s << QStringList{"Text2", "Text3"};
        }
    }
    // A tick that cannot compute, or one with an input missing, empties the force and shows no
    // message; the inputs stay as typed, the one that is no number marked. The next tick with
    // good inputs writes a force again.
    void forceEmpties() {
        QFETCH(Law, law);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, distance);
        QFETCH(QStringList, marked);
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "2", "3"));
        session->advance(sheet(law).interval);
        const QString shown = force(form);
        QVERIFY(!shown.isEmpty());
        QVERIFY(fill(form, law, first, second, distance));
        QVERIFY(!form.textBox("Text3").hasFocus());
        session->advance(10 * sheet(law).interval);
        QCOMPARE(fields(form), (QStringList{first, second, distance, ""}));
        QCOMPARE(test::messageBoxCount(), 0);
        for (const char* field : {"Text1", "Text2", "Text3", "Text4"})
            QCOMPARE(form.textBox(field).marked(), marked.contains(QLatin1String(field)));
        QVERIFY(fill(form, law, "2", "1", "1"));
        session->advance(sheet(law).interval);
        QVERIFY(!force(form).isEmpty());
        QVERIFY(force(form) != shown);
        QVERIFY(!form.textBox("Text1").marked() && !form.textBox("Text2").marked() &&
                !form.textBox("Text3").marked());
    }

    // "0,03" typed at the pace of a student, a tick after each key, with the focus in the
    // distance: its "0" and "0," are not refused, and the force follows the whole distance.
    void distanceTypedInPeace_data() {
        QTest::addColumn<Law>("law");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("expected");
        // 9E9 . 1 . 2 / 0,0009 = 2E13; 6,67E-11 . 1E6 . 1E6 / 0,0009 = 66,7 / 0,0009
        QTest::newRow("Coulomb") << Law::Coulomb << u"1"_s << u"2"_s << u"20000000000000"_s;
        QTest::newRow("gravitación") << Law::Gravitation << u"1000000"_s << u"1000000"_s
                                     << u"74111,1111111111"_s;
    }
    void distanceTypedInPeace() {
        QFETCH(Law, law);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, expected);
        rt::Form& form = open(law);
        QVERIFY(test::type(form, sheet(law).first, first));
        QVERIFY(test::type(form, sheet(law).second, second));
        QWidget* distance = form.textBox("Text3").widget();
        QTest::mouseClick(distance, Qt::LeftButton);
        QVERIFY(form.textBox("Text3").hasFocus());
        for (const char key : {'0', '.', '0', '3'}) {
            QTest::keyClicks(distance, QString(QLatin1Char(key)));
            session->advance(sheet(law).interval);
            QCOMPARE(test::messageBoxCount(), 0);
        }
        QCOMPARE(form.textBox("Text3").text(), QString("0,03"));
        QCOMPARE(force(form), expected);
    }

    // A distance of zero or less is refused once the focus has left it, at the next tick: the
    // charges or masses stay, the distance and the force go, and the focus is back in the
    // distance for the student to type it again.
    void refusalOnceTheFocusLeaves_data() { addBothLaws(); }
    void refusalOnceTheFocusLeaves() {
        QFETCH(Law, law);
        const int interval = sheet(law).interval;
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "2", ""));
        QWidget* distance = form.textBox("Text3").widget();
        QTest::mouseClick(distance, Qt::LeftButton);
        QTest::keyClicks(distance, "0");
        session->advance(3 * interval);
        QCOMPARE(test::messageBoxCount(), 0);
        QCOMPARE(fields(form), (QStringList{"1", "2", "0", ""}));

        QTest::keyClick(distance, Qt::Key_Tab);
        QVERIFY(!form.textBox("Text3").hasFocus());
        session->advance(interval);
        QCOMPARE(test::messageBoxCount(), 1);
        session->advance(5 * interval);
        QCOMPARE(test::messageBoxCount(), 1);
        QVERIFY(test::answerMessageBox());
        QCOMPARE(test::messageBoxCount(), 0);
        QCOMPARE(fields(form), (QStringList{"1", "2", "", ""}));
        QVERIFY(form.textBox("Text3").hasFocus());
        session->advance(3 * interval);
        QCOMPARE(test::messageBoxCount(), 0);
        QTest::keyClicks(distance, "3");
        session->advance(interval);
        QCOMPARE(force(form), law == Law::Coulomb ? u"2000000000"_s : u"1,48222222222222E-11"_s);
    }

    void refusal_data() {
        QTest::addColumn<Law>("law");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        const QString charges = "Debe existir una distancia entre las cargas.";
        const QString masses = "Debe existir una distancia entre las masas.";
        QTest::newRow("Coulomb, distancia cero")
            << Law::Coulomb << u"1"_s << u"0"_s << charges << u"Kinetra  1.0"_s << QMessageBox::NoIcon;
        QTest::newRow("Coulomb, distancia negativa")
            << Law::Coulomb << u"1"_s << u"-2"_s << charges << u"Kinetra  1.0"_s << QMessageBox::NoIcon;
        QTest::newRow("Coulomb, carga que no es un número")
            << Law::Coulomb << u"abc"_s << u"0"_s << charges << u"Kinetra  1.0"_s << QMessageBox::NoIcon;
        QTest::newRow("Coulomb, distancia que se lee como cero")
            << Law::Coulomb << u"1"_s << u"1E-400"_s << charges << u"Kinetra  1.0"_s << QMessageBox::NoIcon;
        QTest::newRow("gravitación, distancia negativa")
            << Law::Gravitation << u"1"_s << u"-2"_s << masses << u"Kinetra"_s << QMessageBox::Critical;
        QTest::newRow("gravitación, menos cero")
            << Law::Gravitation << u"1"_s << u"-0"_s << masses << u"Kinetra"_s << QMessageBox::Critical;
        QTest::newRow("gravitación, masa que no es un número")
            << Law::Gravitation << u"x"_s << u"0"_s << masses << u"Kinetra"_s << QMessageBox::Critical;
    }
    // With the focus elsewhere: one box, however long it stays open; the distance and the
    // force are emptied only once it is closed, and no force is written for that distance.
    void refusal() {
        QFETCH(Law, law);
        QFETCH(QString, first);
        QFETCH(QString, distance);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QMessageBox::Icon, icon);
        const int interval = sheet(law).interval;
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "2", "3"));
        session->advance(interval);
        const QString shown = force(form);
        QVERIFY(!shown.isEmpty());

        QVERIFY(test::type(form, sheet(law).first, first));
        QVERIFY(test::type(form, "Distancia", distance));
        test::pressKey(Qt::Key_Tab);
        session->advance(interval);
        QCOMPARE(test::messageBoxCount(), 1);
        QCOMPARE(test::messageBoxText(), text);
        QCOMPARE(test::messageBoxTitle(), title);
        QCOMPARE(newestBox()->icon(), icon);
        // No force stands beside the refused distance.
        const QStringList typed{first, "2", distance, ""};
        QCOMPARE(fields(form), typed);
        QVERIFY(!form.takesInput());

        session->advance(100 * interval);
        QCOMPARE(test::messageBoxCount(), 1);
        QCOMPARE(fields(form), typed);

        QVERIFY(test::answerMessageBox());
        QCOMPARE(test::messageBoxCount(), 0);
        const QStringList kept{first, "2", "", ""};
        QCOMPARE(fields(form), kept);
        session->advance(10 * interval);
        QCOMPARE(fields(form), kept);
        QCOMPARE(test::messageBoxCount(), 0);

        // The calculator goes on as before.
        QVERIFY(fill(form, law, "1", "2", "3"));
        session->advance(interval);
        QCOMPARE(force(form), shown);
    }

    // Earth and Moon: a force too long for its field shows its exponent, rounded to the digits
    // that fit; a copy, a screen reader and the tooltip give the whole text, and with the focus
    // the field shows it as it is.
    void longForceShowsItsExponent() {
        rt::Form& form = open(Law::Gravitation);
        QVERIFY(fill(form, Law::Gravitation, "5,97E24", "7,35E22", "3,84E8"));
        session->advance(sheet(Law::Gravitation).interval);
        // 6,67E-11 . 5,97E24 . 7,35E22 / 3,84E8² = 1,98483795166016E+20
        const QString whole = "1,98483795166016E+20";
        const rt::TextBox& result = form.textBox("Text4");
        QCOMPARE(result.text(), whole);
        // Eleven digits fit in the field's 105 pixels: 1,9848379516|6016 rounded up.
        QCOMPARE(test::shownText(result), QString("1,9848379517E+20"));
        QCOMPARE(result.widget()->toolTip(), whole);
        QCOMPARE(test::spokenValue(result), whole);
        QCOMPARE(test::spokenDescription(result), QString()); // the tooltip is not read twice

        auto* edit = qobject_cast<QLineEdit*>(result.widget());
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), whole);

        // A force that fits is shown as it is, with no tooltip.
        QVERIFY(fill(form, Law::Gravitation, "1000000", "1000000", "1"));
        session->advance(sheet(Law::Gravitation).interval);
        QCOMPARE(test::shownText(result), QString("66,7"));
        QCOMPARE(result.widget()->toolTip(), QString());
    }

    // The clear button empties the four fields; the timer goes on.
    void clear_data() { addBothLaws(); }
    void clear() {
        QFETCH(Law, law);
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "2", "3"));
        session->advance(sheet(law).interval);
        QVERIFY(!force(form).isEmpty());
        QVERIFY(test::click(form, "Borrar datos"));
        QCOMPARE(fields(form), QStringList(4, QString()));
        session->advance(3 * sheet(law).interval);
        QCOMPARE(fields(form), QStringList(4, QString()));
        QVERIFY(fill(form, law, "3", "3", "3"));
        session->advance(sheet(law).interval);
        QCOMPARE(force(form), sheet(law).unitForce);
    }

    // "?" (heard by the name of what it opens) shows the visualisation; the calculator keeps
    // ticking beneath it.
    void explanation_data() {
        QTest::addColumn<Law>("law");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("visualisation");
        QTest::newRow("Coulomb") << Law::Coulomb << u"Visualización de la ley de Coulomb"_s << u"Form14"_s;
        QTest::newRow("gravitación") << Law::Gravitation << u"Visualización de la ley de Newton"_s
                                     << u"Form22"_s;
    }
    void explanation() {
        QFETCH(Law, law);
        QFETCH(QString, button);
        QFETCH(QString, visualisation);
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "2", "3"));
        QVERIFY(test::click(form, button));
        QCOMPARE(session->top()->name(), visualisation);
        QVERIFY(!form.takesInput());
        session->advance(sheet(law).interval);
        QVERIFY(!force(form).isEmpty());
        QVERIFY(test::click(*session->top(), "Volver"));
        QCOMPARE(session->top(), &form);
        QVERIFY(form.takesInput());
    }

    // "Volver" unloads the calculator; opening it again shows empty fields.
    void back_data() { addBothLaws(); }
    void back() {
        QFETCH(Law, law);
        rt::Form& main = session->open<MainWindow>();
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "2", "3"));
        session->advance(sheet(law).interval);
        QVERIFY(test::click(form, "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), &main);
        rt::Form& again = open(law);
        QCOMPARE(fields(again), QStringList(4, QString()));
    }

    // A distance refused while the calculator's visualisation is open above it: no box over the
    // visualisation; the box waits until the student is back on the calculator.
    void refusalWaitsForTheVisualisation_data() { addBothLaws(); }
    void refusalWaitsForTheVisualisation() {
        QFETCH(Law, law);
        const int interval = sheet(law).interval;
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "2", "3"));
        session->advance(interval);
        QVERIFY(test::type(form, "Distancia", "0"));
        QVERIFY(test::click(form, law == Law::Coulomb ? "Visualización de la ley de Coulomb"
                                                      : "Visualización de la ley de Newton"));
        rt::Form* visualisation = session->top();
        QVERIFY(visualisation != &form);
        session->advance(5 * interval);
        QCOMPARE(test::messageBoxCount(), 0);
        QCOMPARE(fields(form), (QStringList{"1", "2", "0", ""}));
        QVERIFY(test::click(*visualisation, "Volver"));
        session->settle();
        session->advance(interval);
        QCOMPARE(test::messageBoxCount(), 1);
        QCOMPARE(newestBox()->parentWidget(), form.window());
        QVERIFY(test::answerMessageBox());
        QCOMPARE(fields(form), (QStringList{"1", "2", "", ""}));
        // The calculator is the active window again, so that the keys reach it.
        QCOMPARE(QApplication::activeWindow(), form.window());
    }

    // The focus order: Form4 opens in the first charge, Form21 on the clear button.
    void firstFocus_data() {
        QTest::addColumn<Law>("law");
        QTest::addColumn<QString>("first");
        QTest::newRow("Coulomb") << Law::Coulomb << u"Primera carga, en culombios"_s;
        // The design's order opens on the clear button; the form opens in its first input.
        QTest::newRow("gravitación") << Law::Gravitation << u"Primera masa, en kilogramos"_s;
    }
    void firstFocus() {
        QFETCH(Law, law);
        QFETCH(QString, first);
        rt::Form& form = open(law);
        QCOMPARE(test::accessibleName(form.window()->focusWidget()), first);
    }

#if defined(KINETRA_HAVE_XCB)
    // Another X client destroys the box: it closes as its OK would, the distance and the force
    // are emptied and the calculator computes again; the calculator takes input again.
    void refusalBoxDestroyed_data() {
        // Each law with its own box.
        addBothLaws();
    }
    void refusalBoxDestroyed() {
        QFETCH(Law, law);

        const int interval = sheet(law).interval;
        rt::Form& form = open(law);
        QVERIFY(fill(form, law, "1", "1", "0"));
        rt::Form* top = session->top();
        session->advance(interval);
        QCOMPARE(test::messageBoxCount(), 1);
        QCOMPARE(fields(form), (QStringList{"1", "1", "0", ""}));
        QVERIFY(!top->takesInput());

        QVERIFY(newestBox());
        QVERIFY(test::destroyFromOutside(newestBox()->winId()));
        QCOMPARE(test::messageBoxCount(), 0);
        QCOMPARE(fields(form), (QStringList{"1", "1", "", ""}));
        QCOMPARE(session->top(), top);
        QVERIFY(top->takesInput());

        // The timer runs again: the same distance brings the box back, and good inputs a force.
        QVERIFY(form.takesInput());
        QVERIFY(fill(form, law, "1", "1", "0"));
        session->advance(interval);
        QCOMPARE(test::messageBoxCount(), 1);
        QVERIFY(test::answerMessageBox());
        QVERIFY(fill(form, law, "1", "1", "1"));
        session->advance(interval);
        QCOMPARE(force(form), sheet(law).unitForce);
    }
#endif
};

QTEST_MAIN(ForceCalculators)
#include "tst_force_calculators.moc"
