// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the main window: the splash hand-over, the "?" menu, "Salir" and the close box.
#include "app/splash.h"
#include "support/session.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

// Drives the program from its splash form to the main window and out again, in a test::Session
// whose clock the tests move by hand. QTest calls init before every test and every data row and
// cleanup after it, so each case begins with a new session. Most tests get the main window through
// mainWindow, which lets the splash run its time, then operate controls by the name a screen
// reader hears. After a step that opens or closes a form they call settle before they look at the
// session's top form and form count.
class Startup : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // The splash's 4000 ms, paced to 73 system ticks of 55 ms.
    static constexpr int handOver = 4015;

    // The clock must pass the hand-over before top is read, since until then the top form is still
    // the splash. The reference is good only while that form is open, so a test that replaces the
    // session calls this again.
    rt::Form& mainWindow() {
        session->start<Splash>();
        session->advance(handOver);
        return *session->top();
    }

    // The "?" menu, opened; null when it did not open.
    QMenu* openMenu(rt::Form& form) {
        // The button is looked up by its accessible name, because its caption is a bare "?".
        if (!test::click(form, "Menú de autor, ayuda y acerca de")) // the "?"
            return nullptr;
        // The cast gives null both when no popup is up and when the popup is something other than
        // a menu, so callers check a single result.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    // A failed QVERIFY or QCOMPARE returns from the test at once and can leave the menu up. The
    // active popup belongs to the whole application, so it is closed here, before the session
    // goes, or the next case could find it.
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        session.reset();
    }

    void splashHandsOverAfterFourSeconds_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("at");
        // 4000 / 55 is about 72.7, so the interval is rounded up to 73 whole ticks: 73 x 55 = 4015
        // ms.
        QTest::newRow("classic pacing") << rt::Pacing::Classic << int(handOver);
        QTest::newRow("exact Interval") << rt::Pacing::Exact << 4000;
    }
    void splashHandsOverAfterFourSeconds() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, at);
        // Pacing is set before the splash starts, so that its timer runs at that pacing from the
        // beginning.
        session->setPacing(pacing);
        auto& splash = session->start<Splash>();
        QCOMPARE(splash.name(), QString("Form23"));
        QCOMPARE(splash.label("Label1").caption(), QString("Kinetra  1.0"));
        QVERIFY(splash.window()->windowFlags() & Qt::FramelessWindowHint);
        // No title bar, but its fixed dialog border: a raised edge of 3 pixels around the client
        // area of 7035 x 2685 twips (469 x 179 pixels).
        QCOMPARE(splash.window()->size(), QSize(469 + 6, 179 + 6));
        // The client area begins 3 pixels in and ends at x 471 and y 181, which leaves three
        // pixels on every side for the edge.
        QCOMPARE(splash.window()->findChild<QWidget*>("client")->geometry(), QRect(3, 3, 469, 179));
        // The window is 475 x 185, so (474, 184) is its last pixel. The samples go inwards: the
        // outermost ring is Button at the top left and Shadow at the bottom right, the second is
        // Light and Dark, and the third, sampled at x 2, is Button again.
        const QImage edge = splash.window()->grab().toImage();
        const QPalette palette = splash.window()->palette();
        QCOMPARE(edge.pixel(0, 0), palette.color(QPalette::Button).rgb());
        QCOMPARE(edge.pixel(1, 1), palette.color(QPalette::Light).rgb());
        QCOMPARE(edge.pixel(474, 184), palette.color(QPalette::Shadow).rgb());
        QCOMPARE(edge.pixel(473, 183), palette.color(QPalette::Dark).rgb());
        QCOMPARE(edge.pixel(2, 100), palette.color(QPalette::Button).rgb());
        // A screen reader knows the caption-less window by the program's title.
        QCOMPARE(test::accessibleName(splash.window()), QString("Kinetra  1.0"));
        QTest::mouseClick(splash.window(), Qt::LeftButton); // clicking does nothing
        // Stops one millisecond short, at 4014 or 3999, where the splash must still be alone. The
        // single millisecond that follows must bring the change, so a hand-over that is early or
        // late by 1 ms fails.
        session->advance(at - 1);
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top()->name(), QString("Form23"));
        session->advance(1);
        QCOMPARE(session->formCount(), 1); // never both on the screen
        QCOMPARE(session->top()->name(), QString("Form1"));
        QCOMPARE(session->top()->caption(), QString("Kinetra"));
        QVERIFY(!session->ended());
        session->advance(60000); // the splash's timer went with it
        QCOMPARE(session->formCount(), 1);
    }

    void formsOpenCentred() {
        // The splash is measured before the clock moves, because its reference must not be used
        // once it has handed over.
        auto& splash = session->start<Splash>();
        QVERIFY(test::centred(splash.window()));
        session->advance(handOver);
        QVERIFY(test::centred(session->top()->window()));
    }

    void mainWindowHasNoMenuBarAndAPopUpMenu() {
        auto& main = mainWindow();
        QVERIFY(!main.menu("mnu2").visible());
        // The menu is part of the form but hidden, and no menu bar may be built for it.
        QVERIFY(!main.window()->findChild<QMenuBar*>());
        // The pointer on the "?", as the user clicks it: the menu opens there, a corner of it
        // at the pointer.
        QWidget* button = test::findByName(main, "Menú de autor, ayuda y acerca de");
        QVERIFY(button);
        const QPoint pointer = button->mapToGlobal(button->rect().center());
        QCursor::setPos(pointer);
        QMenu* menu = openMenu(main);
        QVERIFY(menu);
        const QRect place = menu->geometry();
        // QRect's right and bottom are the last pixels inside, one short of the edge: a menu at x
        // 10 and 100 wide has right 109 but ends at 110. Hence the added ones. Any of the four
        // corners will do, as a menu can open to either side of the pointer and above or below it.
        const QList<QPoint> corners{place.topLeft(), place.topRight() + QPoint(1, 0),
                                    place.bottomLeft() + QPoint(0, 1), place.bottomRight() + QPoint(1, 1)};
        QVERIFY2(corners.contains(pointer),
                 qPrintable(QStringLiteral("the menu at %1,%2, the pointer at %3,%4")
                                .arg(place.x())
                                .arg(place.y())
                                .arg(pointer.x())
                                .arg(pointer.y())));
        const auto actions = menu->actions();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions[0]->text(), QString("Autor"));
        QCOMPARE(actions[1]->text(), QString("Ayuda"));
        QVERIFY(actions[2]->isSeparator());
        QCOMPARE(actions[2]->text(), QString()); // a separator line has no text to draw
        QCOMPARE(actions[3]->text(), QString("Acerca de..."));
        // It opens with its first entry active (a screen reader says it); Down goes on from it.
        QCOMPARE(menu->activeAction(), actions[0]);
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), actions[1]);
        // The second Down goes from entry 1 to entry 3, as the separator at 2 cannot become
        // active.
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), actions[3]);
        menu->close(); // dismissed without a choice: nothing happens
        session->settle();
        QCOMPARE(session->formCount(), 1);
    }

    void menuEntriesOpenThePages_data() {
        // An index into the menu's actions with the separator counted, so "Acerca de..." is 3 and
        // not 2.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Autor") << 0 << u"Form24"_s << u"Información sobre el autor"_s;
        QTest::newRow("Ayuda") << 1 << u"Form25"_s << u"Ayuda general"_s;
        QTest::newRow("Acerca de...") << 3 << u"Form18"_s << u"Acerca de..."_s;
    }
    void menuEntriesOpenThePages() {
        QFETCH(int, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        auto& main = mainWindow();
        QMenu* menu = openMenu(main);
        QVERIFY(menu);
        menu->actions()[entry]->trigger();
        session->settle();
        QCOMPARE(session->formCount(), 2);
        QCOMPARE(session->top()->name(), form);
        QCOMPARE(session->top()->caption(), caption);
        // While a page is open the main window takes no input. After "Volver" the top must be the
        // very same form object, not a new one of the same name.
        QVERIFY(!main.takesInput());
        QVERIFY(test::click(*session->top(), "Volver"));
        session->settle();
        QCOMPARE(session->top(), &main);
        QVERIFY(main.takesInput());
    }

    // Each topic opens its form, by a click or by Alt and the underlined letter; "Volver"
    // brings the main window back, and the form opens again in its design state.
    void topicsOpenTheirForms_data() {
        // The accessible name, which can differ from the caption: the button captioned "M.R.U.A."
        // is found by its full wording.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Presión") << u"Presión"_s << int(Qt::Key_P) << u"Form2"_s << u"Presión"_s;
        QTest::newRow("Peso") << u"Peso"_s << int(Qt::Key_E) << u"Form3"_s << u"Peso"_s;
        QTest::newRow("Coulomb") << u"Ley de Coulomb"_s << int(Qt::Key_C) << u"Form4"_s
                                 << u"Ley de Coulomb"_s;
        QTest::newRow("Newton") << u"Ley de Newton"_s << int(Qt::Key_N) << u"Form21"_s << u"Ley de Newton"_s;
        QTest::newRow("M.R.U.A.") << u"Movimiento rectilíneo uniformemente acelerado"_s << int(Qt::Key_M)
                                  << u"Form8"_s << u"Movimiento rectilíneo y uniformemente acelerado"_s;
        QTest::newRow("Velocidad") << u"Velocidad"_s << int(Qt::Key_V) << u"Form13"_s << u"Velocidad"_s;
        QTest::newRow("Calor") << u"Calor"_s << int(Qt::Key_A) << u"Form6"_s << u"Calor"_s;
        QTest::newRow("Conversiones")
            << u"Conversiones"_s << int(Qt::Key_S) << u"Form5"_s << u"Conversiones"_s;
    }
    void topicsOpenTheirForms() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        auto& main = mainWindow();
        QVERIFY(test::click(main, button));
        session->settle();
        QCOMPARE(session->top()->name(), form);
        QCOMPARE(session->top()->caption(), caption);
        QVERIFY(!main.takesInput());
        QVERIFY(test::click(*session->top(), "Volver"));
        session->settle();
        QCOMPARE(session->top(), &main);
        // The key goes to the window and not to the button, so the form opens only if the shortcut
        // itself works.
        QTest::keyClick(main.window(), Qt::Key(key), Qt::AltModifier);
        session->settle();
        QCOMPARE(session->top()->name(), form);
    }

    void salirAndTheCloseBoxEndTheProgram() {
        auto& main = mainWindow();
        QVERIFY(test::click(main, "Salir"));
        QVERIFY(session->ended());
        QCOMPARE(session->formCount(), 0);

        // Both ways out are tried in one test, so the session is replaced by hand in between. From
        // here on the first reference is dead and only the new one is used.
        cleanup();
        init();
        auto& again = mainWindow();
        QVERIFY(again.window()->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(again.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(again.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
        again.window()->close();
        session->settle();
        QVERIFY(session->ended());
    }

    void keyboard() {
        auto& main = mainWindow();
        // The Tab order, which does not follow the numbers in the names: Command7 comes after
        // Command3, and Command4 after Command6.
        const QStringList order{"Command1", "Command2", "Command3", "Command7", "Command5",
                                "Command6", "Command4", "Command8", "Command9", "Command11"};
        QCOMPARE(main.window()->focusWidget(), main.button("Command1").widget());
        // Ten names give nine neighbouring pairs; the step from the last back to the first is not
        // compared. The focus chain holds every widget of the window, so even a label placed
        // between two buttons would fail here.
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(main.button(order[i]).widget()->nextInFocusChain(), main.button(order[i + 1]).widget());
        // Alt with the underlined letter presses each topic button.
        const QList<std::pair<QString, Qt::Key>> keys{{"Command1", Qt::Key_P}, {"Command2", Qt::Key_E},
                                                      {"Command3", Qt::Key_C}, {"Command7", Qt::Key_N},
                                                      {"Command5", Qt::Key_M}, {"Command6", Qt::Key_V},
                                                      {"Command4", Qt::Key_A}, {"Command8", Qt::Key_S}};
        // Qt takes a button's shortcut from the letter after "&" in its text: "Ley de &Newton"
        // gives Alt+N. Changing a caption can therefore change the key. The cast is unchecked and
        // relies on these controls being push buttons.
        for (const auto& [name, key] : keys)
            QCOMPARE(static_cast<QPushButton*>(main.button(name).widget())->shortcut(),
                     QKeySequence(Qt::ALT | key));
        // Esc and Enter close nothing.
        QTest::keyClick(main.window(), Qt::Key_Escape);
        // If Return pressed a topic button, its form would be on top after settle and the last
        // check would fail.
        QTest::keyClick(main.window(), Qt::Key_Return);
        session->settle();
        QCOMPARE(session->top(), &main);
    }

    void accessibleNames() {
        auto& main = mainWindow();
        for (const char* name : {"Presión", "Peso", "Ley de Coulomb", "Ley de Newton",
                                 "Movimiento rectilíneo uniformemente acelerado", "Velocidad", "Calor",
                                 "Conversiones", "Salir", "Menú de autor, ayuda y acerca de"})
            QVERIFY2(test::findByName(main, QString::fromUtf8(name)), name);
    }
};

// The tests need real widgets, so this main creates a full QApplication. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(Startup)
#include "tst_startup.moc"
