// SPDX-License-Identifier: GPL-3.0-or-later
// What the student types stays theirs, on every calculator: results take no typing, a long
// number typed keeps its text, the mark of a text that is no number goes with its reason, a
// number too large is told as such, and one message box is open at a time.
#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "calculators/heat_calculator.h"
#include "calculators/motion_calculator.h"
#include "calculators/velocity_calculator.h"
#include "calculators/weight_calculator.h"
#include "support/session.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

using Opener = test::Opener<WeightCalculator, VelocityCalculator, CoulombCalculator, GravitationCalculator,
                            HeatCalculator, MotionCalculator>;

// Opens the calculator whose caption this is.
rt::Form* openCalculator(Opener& opener, const QString& caption) {
    rt::Form* form = nullptr;
    if (caption == u"Peso")
        form = opener.press<WeightCalculator>();
    else if (caption == u"Velocidad")
        form = opener.press<VelocityCalculator>();
    else if (caption == u"Ley de Coulomb")
        form = opener.press<CoulombCalculator>();
    else if (caption == u"Ley de Newton")
        form = opener.press<GravitationCalculator>();
    else if (caption == u"Calor")
        form = opener.press<HeatCalculator>();
    else
        form = opener.press<MotionCalculator>();
    return form;
}

} // namespace

class StudentFields : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;
    Opener* opener = nullptr;

    // Coulomb's calculator with both charges 1 and the distance 0, refused at the next tick;
    // the focus in the first charge, and a text too long for a field on the clipboard.
    rt::Form* coulombAtNoDistance() {
        rt::Form* form = openCalculator(*opener, u"Ley de Coulomb"_s);
        const bool typed = form && test::type(*form, u"1.ª carga"_s, u"1"_s) &&
                           test::type(*form, u"2.ª carga"_s, u"1"_s) &&
                           test::type(*form, u"Distancia"_s, u"0"_s);
        if (!typed)
            return nullptr;
        QApplication::clipboard()->setText(QString(40000, u'7'));
        form->textBox("Text1").widget()->setFocus();
        return form;
    }

private Q_SLOTS:
    void init() {
        session = std::make_unique<test::Session>();
        opener = &session->open<Opener>();
    }
    void cleanup() {
        opener = nullptr;
        session.reset();
    }

    // Every field only the program writes is read-only: the student's keys do nothing there, Tab
    // still reaches it, and a screen reader is told it is read-only.
    void resultsTakeNoTyping_data() {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("Peso") << u"Peso"_s << QStringList{"Text2"};
        QTest::newRow("Velocidad") << u"Velocidad"_s << QStringList{"Text4"};
        QTest::newRow("Coulomb") << u"Ley de Coulomb"_s << QStringList{"Text4"};
        QTest::newRow("Newton") << u"Ley de Newton"_s << QStringList{"Text4"};
        QTest::newRow("Calor") << u"Calor"_s << QStringList{"Text5"};
        QTest::newRow("M.R.U.A.") << u"M.R.U.A."_s << QStringList{"Text7", "text1", "Text12"};
    }
    void resultsTakeNoTyping() {
        QFETCH(QString, calculator);
        QFETCH(QStringList, results);
        rt::Form* form = openCalculator(*opener, calculator);
        QVERIFY(form);
        for (const QString& result : results) {
            QWidget* field = form->textBox(result).widget();
            field->setFocus();
            QTest::keyClicks(field, u"123"_s);
            QCOMPARE(form->textBox(result).text(), QString());
            QVERIFY(form->tabOrder().contains(result));
            QVERIFY(field->focusPolicy() & Qt::TabFocus);
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
            QVERIFY(spoken && spoken->state().readOnly);
        }
    }

    // The force calculators: from the distance, Tab goes to the force, then to the buttons.
    void tabFromTheDistanceReachesTheForce_data() {
        QTest::addColumn<QString>("calculator");
        QTest::newRow("Coulomb") << u"Ley de Coulomb"_s;
        QTest::newRow("Newton") << u"Ley de Newton"_s;
    }
    void tabFromTheDistanceReachesTheForce() {
        QFETCH(QString, calculator);
        rt::Form* form = openCalculator(*opener, calculator);
        QVERIFY(form);
        form->textBox("Text3").setFocus();
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(form->window()->focusWidget(), form->textBox("Text4").widget());
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(form->window()->focusWidget(), form->button("Command1").widget());
    }

    // A long number the student typed is shown as typed once the focus has left it; a result
    // too long for its field shows its whole text while it has the focus.
    void typedLongNumberKeepsItsText() {
        rt::Form* form = openCalculator(*opener, u"Ley de Newton"_s);
        QVERIFY(form);
        const QString typed = u"5970000000000000000000000"_s;
        QVERIFY(test::type(*form, u"1.ª masa"_s, typed));
        QVERIFY(test::type(*form, u"2.ª masa"_s, u"7,35E+22"_s));
        QVERIFY(test::type(*form, u"Distancia"_s, u"384400000"_s));
        test::pressKey(Qt::Key_Tab);
        session->advance(3000);
        QCOMPARE(test::shownText(form->textBox("Text1")), typed);
        const rt::TextBox& force = form->textBox("Text4");
        QCOMPARE(force.text(), u"1,98070932469321E+20"_s);
        QVERIFY(test::shownText(force) != force.text()); // fitted while it has no focus
        form->textBox("Text4").widget()->setFocus();
        session->advance(3000);
        QVERIFY(force.hasFocus());
        auto* edit = qobject_cast<QLineEdit*>(force.widget());
        QVERIFY(edit);
        QCOMPARE(edit->displayText(), force.text());
    }

    // The mark goes as soon as its reason goes: a field corrected after several ticks, or
    // emptied, is no longer marked, and an empty field is never described as no number.
    void theMarkGoesWithItsReason_data() {
        QTest::addColumn<QString>("corrected");
        QTest::newRow("corrected") << u"70"_s;
        QTest::newRow("emptied") << u""_s;
    }
    void theMarkGoesWithItsReason() {
        QFETCH(QString, corrected);
        rt::Form* form = openCalculator(*opener, u"Peso"_s);
        QVERIFY(form);
        QVERIFY(test::type(*form, u"Masa"_s, u"7x"_s));
        session->advance(3 * 550);
        QVERIFY(form->textBox("Text1").marked());
        QVERIFY(test::type(*form, u"Masa"_s, corrected));
        QVERIFY(!form->textBox("Text1").marked());
        QCOMPARE(test::spokenDescription(form->textBox("Text1")), QString());
        session->advance(3 * 550);
        QVERIFY(!form->textBox("Text1").marked());
        QCOMPARE(test::spokenDescription(form->textBox("Text1")), QString());
    }

    // A number beyond the double range is told as too large, not as no number.
    void aNumberTooLargeIsToldAsSuch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");
        QTest::newRow("1E999") << u"1E999"_s << u"es un número demasiado grande"_s;
        QTest::newRow("-2E400") << u"-2E400"_s << u"es un número demasiado grande"_s;
        QTest::newRow("1E-999 is zero") << u"1E-999"_s << QString();
        QTest::newRow("1E99x") << u"1E99x"_s << u"no es un número"_s;
    }
    void aNumberTooLargeIsToldAsSuch() {
        QFETCH(QString, typed);
        QFETCH(QString, description);
        rt::Form* form = openCalculator(*opener, u"Peso"_s);
        QVERIFY(form);
        session->listen();
        QVERIFY(test::type(*form, u"Masa"_s, typed));
        session->advance(2000);
        QCOMPARE(test::spokenDescription(form->textBox("Text1")), description);
        const QString heard = session->takeAnnouncements().join(u' ');
        if (!description.isEmpty())
            QVERIFY2(heard.contains(typed + u' ' + description + u'.'), qPrintable(heard));
    }

    // A marked field whose text changes from one unreadable text to another is told the new
    // reason: "1E400x" is no number, and with its "x" deleted it is a number too large.
    void theMarkTellsTheNewReason() {
        rt::Form* form = openCalculator(*opener, u"Peso"_s);
        QVERIFY(form);
        QVERIFY(test::type(*form, u"Masa"_s, u"1E400x"_s));
        session->advance(2000);
        QCOMPARE(test::spokenDescription(form->textBox("Text1")), u"no es un número"_s);
        QTest::keyClick(form->textBox("Text1").widget(), Qt::Key_Backspace);
        QCOMPARE(form->textBox("Text1").text(), u"1E400"_s);
        QCOMPARE(test::spokenDescription(form->textBox("Text1")), u"es un número demasiado grande"_s);
    }

    // Ten over-long pastes arriving together open one box; a distance refused meanwhile waits
    // for it to close.
    void oneMessageBoxAtATime() {
        rt::Form* form = coulombAtNoDistance();
        QVERIFY(form);
        QWidget* first = form->textBox("Text1").widget();
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        session->settle();
        QCOMPARE(test::messageBoxCount(), 1);
        QVERIFY(test::messageBoxText().startsWith(u"El texto no cabe"_s));
        session->advance(3000); // the distance's tick falls due meanwhile
        QCOMPARE(test::messageBoxCount(), 1);
        QVERIFY(test::answerMessageBox());
        session->settle();
        QCOMPARE(test::messageBoxCount(), 0);
        session->advance(1540);
        QCOMPARE(test::messageBoxCount(), 1);
        QCOMPARE(test::messageBoxText(), u"Debe existir una distancia entre las cargas."_s);
        QVERIFY(test::answerMessageBox());
        QCOMPARE(test::messageBoxCount(), 0);
    }

    // A box asked for while another is open waits for it and then opens: the distance refused
    // at the tick that falls due before an over-long paste is told, then the paste's box.
    void aBoxAskedForMeanwhileOpensAfter() {
        rt::Form* form = coulombAtNoDistance();
        QVERIFY(form);
        QWidget* first = form->textBox("Text1").widget();
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        session->advance(1540); // the tick runs before the paste's box is asked for
        QCOMPARE(test::messageBoxCount(), 1);
        QCOMPARE(test::messageBoxText(), u"Debe existir una distancia entre las cargas."_s);
        QVERIFY(test::answerMessageBox());
        session->settle();
        QCOMPARE(test::messageBoxCount(), 1);
        QVERIFY(test::messageBoxText().startsWith(u"El texto no cabe"_s));
        QVERIFY(test::answerMessageBox());
        session->settle();
        QCOMPARE(test::messageBoxCount(), 0);
    }

    // Escape with the material list open closes the list only; then it is "Volver" again.
    void escapeClosesTheOpenListOnly() {
        rt::Form* form = openCalculator(*opener, u"Calor"_s);
        QVERIFY(form);
        QVERIFY(test::type(*form, u"Masa del cuerpo"_s, u"2"_s));
        auto* combo = qobject_cast<QComboBox*>(form->comboBox("Combo1").widget());
        combo->setFocus();
        combo->showPopup();
        session->settle();
        QVERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        session->settle();
        QVERIFY(!combo->view()->isVisible());
        QCOMPARE(session->top(), form);
        QCOMPARE(form->textBox("Text1").text(), u"2"_s);
        test::pressKey(Qt::Key_Escape);
        session->settle();
        QCOMPARE(session->top(), opener);
    }

    // Escape with a field's context menu open closes the menu only.
    void escapeClosesTheContextMenuOnly() {
        rt::Form* form = openCalculator(*opener, u"Peso"_s);
        QVERIFY(form);
        QWidget* mass = form->textBox("Text1").widget();
        bool menuWasOpen = false;
        QTimer::singleShot(0, mass, [&menuWasOpen] {
            QWidget* menu = QApplication::activePopupWidget();
            menuWasOpen = menu != nullptr;
            if (menu)
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), mass->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(mass, &event);
        session->settle();
        QVERIFY(menuWasOpen);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(session->top(), form);
    }
};

QTEST_MAIN(StudentFields)
#include "tst_student_fields.moc"
