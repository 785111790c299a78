// SPDX-License-Identifier: GPL-3.0-or-later
// The clock that paces every timer: Intervals rounded up to whole 55 ms system ticks and
// counted from each timer's start, with no drift; the order of ticks due together; the stall
// rule of a late wake-up; exact Intervals for tests.
#include "runtime/clock.h"
#include "support/session.h" // rt::Pacing as a column type

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

using namespace kinetra;

namespace {

// A scheduler on a manual clock whose timers write down when they tick ("A@110").
class Timers {
public:
    explicit Timers(rt::Pacing pacing = rt::Pacing::Classic,
                    std::unique_ptr<rt::Clock> clock = std::make_unique<rt::ManualClock>())
        : scheduler(std::move(clock)) {
        scheduler.setPacing(pacing);
    }
    int add(const QString& name, std::function<void()> also = {}) {
        return scheduler.add([this, name, also = std::move(also)] {
            log << QStringLiteral("%1@%2").arg(name).arg(scheduler.now());
            if (also)
                also();
        });
    }
    rt::ManualClock& clock() { return static_cast<rt::ManualClock&>(scheduler.clock()); }
    int count(const QString& name) const {
        return int(log.filter(QRegularExpression('^' + name + '@')).size());
    }
    // What was written down since the last call.
    QStringList take() { return std::exchange(log, {}); }

    rt::Scheduler scheduler;
    QStringList log;
};

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A timer started at `start` ticks first one period later, then every period, each due
    // time kept from the start: the hundredth tick comes exactly 100 periods after it.
    void periodsAreWholeSystemTicks_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("period");
        const auto classic = rt::Pacing::Classic;
        QTest::newRow("1 -> 55") << classic << 1 << 0 << 55;
        QTest::newRow("40 -> 55") << classic << 40 << 0 << 55;
        QTest::newRow("55 -> 55") << classic << 55 << 0 << 55;
        QTest::newRow("56 -> 110") << classic << 56 << 0 << 110;
        QTest::newRow("75 -> 110") << classic << 75 << 0 << 110;
        QTest::newRow("80 -> 110") << classic << 80 << 0 << 110;
        QTest::newRow("100 -> 110") << classic << 100 << 0 << 110;
        QTest::newRow("105 -> 110, started at 3025") << classic << 105 << 3025 << 110;
        QTest::newRow("170 -> 220") << classic << 170 << 0 << 220;
        QTest::newRow("500 -> 550") << classic << 500 << 0 << 550;
        QTest::newRow("1000 -> 1045") << classic << 1000 << 0 << 1045;
        QTest::newRow("1250 -> 1265") << classic << 1250 << 0 << 1265;
        QTest::newRow("1500 -> 1540, started at 4015") << classic << 1500 << 4015 << 1540;
        QTest::newRow("3000 -> 3025") << classic << 3000 << 0 << 3025;
        QTest::newRow("3300 -> 3300") << classic << 3300 << 0 << 3300;
        QTest::newRow("3500 -> 3520") << classic << 3500 << 0 << 3520;
        QTest::newRow("3750 -> 3795, started at 8030") << classic << 3750 << 8030 << 3795;
        QTest::newRow("4000 -> 4015") << classic << 4000 << 0 << 4015;
        QTest::newRow("4500 -> 4510") << classic << 4500 << 0 << 4510;
        QTest::newRow("5000 -> 5005, started at 3025") << classic << 5000 << 3025 << 5005;
        QTest::newRow("15000 -> 15015") << classic << 15000 << 0 << 15015;
        const auto exact = rt::Pacing::Exact;
        QTest::newRow("exact: 40") << exact << 40 << 0 << 40;
        QTest::newRow("exact: 75") << exact << 75 << 0 << 75;
        QTest::newRow("exact: 105, started at 3000") << exact << 105 << 3000 << 105;
        QTest::newRow("exact: 4000") << exact << 4000 << 0 << 4000;
    }
    void periodsAreWholeSystemTicks() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, interval);
        QFETCH(int, start);
        QFETCH(int, period);
        Timers timers(pacing);
        const int slot = timers.add("T");
        timers.clock().advance(start);
        timers.scheduler.start(slot, interval);
        timers.clock().advance(period - 1);
        QCOMPARE(timers.take(), QStringList());
        timers.clock().advance(1);
        QCOMPARE(timers.take(), QStringList{QStringLiteral("T@%1").arg(start + period)});
        timers.clock().advance(99 * qint64(period));
        const QStringList later = timers.take();
        QCOMPARE(later.size(), 99);
        QCOMPARE(later.back(), QStringLiteral("T@%1").arg(start + 100 * qint64(period)));
    }

    // A timer enabled by another one's tick counts from that tick's moment; a timer enabled
    // again between ticks counts from then.
    void enablingStartsAFullPeriod() {
        Timers timers;
        int first = -1, later = -1;
        first = timers.add("A", [&] {
            timers.scheduler.stop(first);
            timers.scheduler.start(later, 105);
        });
        later = timers.add("B");
        timers.scheduler.start(first, 3000);
        timers.clock().advance(3134);
        QCOMPARE(timers.take(), QStringList{"A@3025"});
        timers.clock().advance(1);
        QCOMPARE(timers.take(), QStringList{"B@3135"});
        timers.clock().advance(70); // 3205: stopped and enabled again
        timers.scheduler.stop(later);
        timers.scheduler.start(later, 105);
        timers.clock().advance(110);
        QCOMPARE(timers.take(), QStringList{"B@3315"});
    }

    // The moving timer is declared first, the one that stops it later; both are due at the
    // same moment (the 41st step under classic pacing, the 60th at exact Intervals). The one
    // declared later ticks first, unless a test lowers the other's tie rank.
    void tiesRunTheTimerDeclaredLaterFirst_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<bool>("stepFirst");
        QTest::addColumn<QStringList>("atTheTie");
        QTest::addColumn<int>("steps");
        QTest::newRow("classic") << rt::Pacing::Classic << false << QStringList{"Stop@4510"} << 40;
        QTest::newRow("classic, step forced first")
            << rt::Pacing::Classic << true << QStringList{"Step@4510", "Stop@4510"} << 41;
        QTest::newRow("exact") << rt::Pacing::Exact << false << QStringList{"Stop@4500"} << 59;
        QTest::newRow("exact, step forced first")
            << rt::Pacing::Exact << true << QStringList{"Step@4500", "Stop@4500"} << 60;
    }
    void tiesRunTheTimerDeclaredLaterFirst() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(bool, stepFirst);
        QFETCH(QStringList, atTheTie);
        QFETCH(int, steps);
        Timers timers(pacing);
        const int step = timers.add("Step");
        const int stop = timers.add("Stop", [&] { timers.scheduler.stop(step); });
        timers.scheduler.start(step, 75);
        timers.scheduler.start(stop, 4500);
        if (stepFirst)
            timers.scheduler.setTieRank(step, -1);
        timers.clock().advance(20000);
        const int tie = pacing == rt::Pacing::Classic ? 4510 : 4500;
        QCOMPARE(timers.log.filter(QRegularExpression(QStringLiteral("@%1$").arg(tie))), atTheTie);
        QCOMPARE(timers.count("Step"), steps);
    }

    // Timers started by one event count from its moment, even if a millisecond passes
    // while its handler runs: the stop still falls due with the 41st step.
    void timersOfOneEventStartTogether() {
        Timers timers;
        const int step = timers.add("Step");
        const int stop = timers.add("Stop", [&] { timers.scheduler.stop(step); });
        {
            const rt::Scheduler::Moment load(timers.scheduler);
            timers.scheduler.start(step, 75);
            timers.clock().advance(1); // the handler takes a while
            timers.scheduler.start(stop, 4500);
        }
        timers.clock().advance(20000);
        QCOMPARE(timers.count("Step"), 40);
        QCOMPARE(timers.log.filter(QRegularExpression("^Stop@")).front(), QString("Stop@4510"));
    }

    // Three timers run from 0 (periods 110, 220 and 3795); at 1000 ms the clock, due to wake
    // at 1100, wakes only `late` ms later in one go. Up to 250 ms past the earliest due tick
    // (a busy machine) every missed tick runs, in order; further (a stopped process, a
    // suspended machine) every due time moves on by the same delay: the wake-up runs only
    // the earliest ticks, and every timeline goes on in step, `delay` ms later.
    void aStallMovesEveryTimelineOnTogether_data() {
        QTest::addColumn<int>("late");
        QTest::addColumn<QStringList>("wakeUp");
        QTest::addColumn<int>("delay");
        QTest::newRow("early: nothing due") << 50 << QStringList{} << 0;
        QTest::newRow("busy: 250 ms past the due tick")
            << 350 << QStringList{"B@1100", "A@1100", "A@1210", "B@1320", "A@1320"} << 0;
        QTest::newRow("stall: 251 ms past it") << 351 << QStringList{"B@1351", "A@1351"} << 251;
        QTest::newRow("stall: 4 s") << 4000 << QStringList{"B@5000", "A@5000"} << 3900;
        QTest::newRow("stall: 30 s") << 30000 << QStringList{"B@31000", "A@31000"} << 29900;
    }
    void aStallMovesEveryTimelineOnTogether() {
        QFETCH(int, late);
        QFETCH(QStringList, wakeUp);
        QFETCH(int, delay);
        Timers timers;
        const int a = timers.add("A"), b = timers.add("B"), c = timers.add("C");
        timers.scheduler.start(a, 75);
        timers.scheduler.start(b, 170);
        timers.scheduler.start(c, 3750);
        timers.clock().advance(1000);
        timers.take();
        timers.clock().wakeLate(late);
        QCOMPARE(timers.take(), wakeUp);
        // From here on, each timeline as it would have run, `delay` ms later.
        timers.clock().advance(3794 + delay - timers.clock().now());
        QVERIFY(timers.log.filter("C@").isEmpty());
        timers.clock().advance(1);
        QCOMPARE(timers.log.filter("C@"), QStringList{QStringLiteral("C@%1").arg(3795 + delay)});
        const QStringList all = timers.take();
        QCOMPARE(all.back(), QStringLiteral("C@%1").arg(3795 + delay));
        QCOMPARE(int(all.filter("A@").size() + wakeUp.filter("A@").size()), 34 - 9);
        QCOMPARE(int(all.filter("B@").size() + wakeUp.filter("B@").size()), 17 - 4);
        QCOMPARE(all.filter("A@").back(), QStringLiteral("A@%1").arg(3740 + delay));
    }

    // The real clock's own wake-up, its platform timer firing, on a time of the test's choosing:
    // A (period 110) and B (220) run from 0, and the timer that was due to fire at 110 sees
    // `late` ms more. A busy machine's lateness is caught up tick by tick; after a stop of 2 s
    // only the earliest tick runs (not the 19 due), and both timelines go on in step from
    // there, 2000 ms later.
    void theRealClockAppliesTheStallRule_data() {
        QTest::addColumn<int>("late");
        QTest::addColumn<QStringList>("wakeUp");
        QTest::addColumn<int>("delay");
        QTest::newRow("busy: 250 ms past the due tick")
            << 250 << QStringList{"A@110", "B@220", "A@220", "A@330"} << 0;
        QTest::newRow("stall: 2 s") << 2000 << QStringList{"A@2110"} << 2000;
    }
    void theRealClockAppliesTheStallRule() {
        QFETCH(int, late);
        QFETCH(QStringList, wakeUp);
        QFETCH(int, delay);
        qint64 time = 0;
        Timers timers(rt::Pacing::Classic, std::make_unique<rt::RealClock>([&time] { return time; }));
        const int a = timers.add("A"), b = timers.add("B");
        timers.scheduler.start(a, 75);
        timers.scheduler.start(b, 170);
        time = 110 + late;
        QTRY_VERIFY(!timers.log.isEmpty()); // the platform timer, due in 110 ms, fires
        QCOMPARE(timers.take(), wakeUp);
        // The next wake-up, on time: the two timelines still meet.
        time = 440 + delay;
        QTRY_VERIFY(!timers.log.filter("B@").isEmpty());
        const QStringList next = timers.take();
        QCOMPARE(next.back(), QStringLiteral("A@%1").arg(440 + delay));
        QVERIFY(next.contains(QStringLiteral("B@%1").arg(440 + delay)));
    }

    // The real clock asks the platform to wake it when the earliest tick falls due, counted
    // from the clock's own time: not later (the animations would crawl), nor at once.
    void theRealClockWakesAtTheDueTick() {
        qint64 time = 0;
        auto owned = std::make_unique<rt::RealClock>([&time] { return time; });
        const rt::RealClock& clock = *owned;
        Timers timers(rt::Pacing::Classic, std::move(owned));
        QCOMPARE(clock.wakeIn(), -1); // no timer running
        const int a = timers.add("A");
        time = 40;
        timers.scheduler.start(a, 75); // due at 150
        QVERIFY2(clock.wakeIn() > 0 && clock.wakeIn() <= 110, qPrintable(QString::number(clock.wakeIn())));
        timers.scheduler.stop(a);
        QCOMPARE(clock.wakeIn(), -1);
    }

    // Virtual time that the tests advance in one step replays every tick: no stall rule.
    void advancingReplaysEveryTick() {
        Timers timers;
        timers.scheduler.start(timers.add("A"), 75);
        timers.clock().advance(60000);
        QCOMPARE(timers.count("A"), 60000 / 110);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
