// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom day, in virtual time: every form opened and closed a thousand times, and the
// program run a thousand times from the splash to the main window's close box. Afterwards
// exactly the forms expected are open, no message box is left over, and the heap in use is
// back where it was.
#include "app/splash.h"
#include "reliability/classroom.h"
#include "support/session.h"

#include <QTest>
#include <cstddef>
#include <memory>

using namespace kinetra;
using namespace kinetra::test;

class SoakForms : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void initTestCase() { test::quietToolkit(); }
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void everyFormAThousandTimes_data() {
        QTest::addColumn<Way>("way");
        for (const Way& way : everyWay())
            QTest::newRow(qPrintable(way.form)) << way;
    }
    // Each round opens the form from its opener, lets its timers run a while and closes it with
    // "Volver"; the opener takes input again.
    void everyFormAThousandTimes() {
        QFETCH(Way, way);
        QVERIFY(walkToOpener(*session, way));
        const QStringList beneath = openForms(*session);
        std::size_t before = 0;
        for (int round = 0; round < kWarmUp + 1000; ++round) {
            if (round == kWarmUp) {
                session->settle();
                before = heapInUse();
            }
            QVERIFY(press(*session, way.steps.back()));
            QCOMPARE(session->top()->name(), way.form);
            session->advance(round % 7 * 150);
            QVERIFY(test::click(*session->top(), "Volver"));
            session->settle();
            QCOMPARE(openForms(*session), beneath);
        }
        QCOMPARE(test::messageBoxCount(), 0);
        // The one form with a colour of its own (Form11) gives its window a palette of its own.
        // The style names what it caches after the palette, and Qt 6.4's pixmap cache keeps
        // every name it was ever given, even once the pixmap is gone: some 600 bytes for each
        // opening (later Qt versions keep none). The bound allows that much on every version,
        // still far less than a form's window or controls would leave.
        const std::size_t kept = way.form == "Form11" ? 1000 : 0;
        QVERIFY(heapWithinBound(before, 1000, "abrir y cerrar", kept));
    }

    // The splash and the main window belong to the program's run: each round is a run of its
    // own, from the splash to the main window's close box.
    void startAndCloseAThousandTimes() {
        std::size_t before = 0;
        for (int round = 0; round < kWarmUp + 1000; ++round) {
            if (round == kWarmUp) {
                session.reset();
                test::Session::settle();
                before = heapInUse();
            }
            session.reset(); // one runtime at a time
            session = std::make_unique<test::Session>();
            session->start<Splash>();
            QCOMPARE(openForms(*session), QStringList{"Form23"});
            session->advance(kHandOver);
            QCOMPARE(openForms(*session), QStringList{"Form1"});
            session->top()->window()->close();
            session->settle();
            QVERIFY(session->ended());
            QCOMPARE(session->formCount(), 0);
        }
        session.reset();
        QVERIFY(heapWithinBound(before, 1000, "arrancar y cerrar"));
        session = std::make_unique<test::Session>();
    }
};

QTEST_MAIN(SoakForms)
#include "tst_soak_forms.moc"
