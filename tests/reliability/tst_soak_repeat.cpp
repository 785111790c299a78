// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom day, in virtual time: "Repetir" pressed ten thousand times on each animation,
// with its timers running between presses. Afterwards the same forms are open, no message box
// is left over, and the heap in use is back where it was.
#include "reliability/classroom.h"
#include "support/session.h"

#include <QTest>
#include <cstddef>
#include <memory>

using namespace kinetra;
using namespace kinetra::test;

class SoakRepeat : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void initTestCase() { test::quietToolkit(); }
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void repeatTenThousandTimes_data() {
        QTest::addColumn<Way>("way");
        for (const Way& way : animationWays())
            QTest::newRow(qPrintable(way.form)) << way;
    }
    // "Repetir" restarts the animation, 0 to 480 ms into it; the depth of forms stays the same.
    void repeatTenThousandTimes() {
        QFETCH(Way, way);
        QVERIFY(walkToOpener(*session, way));
        QVERIFY(press(*session, way.steps.back()));
        const QStringList open = openForms(*session);
        QCOMPARE(open.back(), way.form);
        std::size_t before = 0;
        for (int round = 0; round < kWarmUp + 10000; ++round) {
            if (round == kWarmUp) {
                session->settle();
                before = heapInUse();
            }
            session->advance(round % 13 * 40);
            QVERIFY(test::click(*session->top(), "Repetir"));
            session->settle();
            QCOMPARE(session->formCount(), int(open.size()));
            QCOMPARE(session->top()->name(), way.form);
        }
        QCOMPARE(openForms(*session), open);
        QCOMPARE(test::messageBoxCount(), 0);
        QVERIFY(heapWithinBound(before, 10000, "Repetir"));
    }
};

QTEST_MAIN(SoakRepeat)
#include "tst_soak_repeat.moc"
