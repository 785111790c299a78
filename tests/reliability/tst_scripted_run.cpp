// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted run of the whole program, short enough for a memory checker: the splash, the
// main window, every form opened, left running a moment and closed, then "Salir". The test
// command also runs it under valgrind's memcheck (tests/valgrind/memcheck).
#include "app/splash.h"
#include "reliability/classroom.h"
#include "support/session.h"

#include <QTest>

using namespace kinetra;
using namespace kinetra::test;

class ScriptedRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietToolkit(); }

    void fromStartToSalir() {
        Session session;
        session.start<Splash>();
        session.advance(kHandOver);
        QCOMPARE(openForms(session), QStringList{"Form1"});
        for (const Way& way : everyWay()) {
            for (const QString& step : way.steps)
                QVERIFY(press(session, step));
            QCOMPARE(session.top()->name(), way.form);
            session.advance(1500);
            // Back down the way, one "Volver" per form, to the main window.
            for (qsizetype i = 0; i < way.steps.size(); ++i) {
                QVERIFY(click(*session.top(), "Volver"));
                session.settle();
            }
            QCOMPARE(openForms(session), QStringList{"Form1"});
        }
        QCOMPARE(messageBoxCount(), 0);
        QVERIFY(click(*session.top(), "Salir"));
        session.settle();
        QVERIFY(session.ended());
        QCOMPARE(session.formCount(), 0);
    }
};

QTEST_MAIN(ScriptedRun)
#include "tst_scripted_run.moc"
