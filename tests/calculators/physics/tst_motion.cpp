// SPDX-License-Identifier: GPL-3.0-or-later
// Uniformly accelerated motion: x = x0 + v0·Δt + ½·a·Δt² with Δt = t - t0, and metres to
// kilometres.
#include "calculators/physics/motion.h"

#include <QTest>

using namespace kinetra;

namespace {

void addInputs() {
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t");
}

} // namespace

class TestMotion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Worked by hand, e.g. the example: Δt = 3 - 1 = 2, 5 + 3 x 2 = 11, ½ x 9,8 x 2² = 19,6,
    // 11 + 19,6 = 30,6.
    void position_data() {
        addInputs();
        QTest::addColumn<double>("x");
        QTest::newRow("example") << 5.0 << 3.0 << 9.8 << 1.0 << 3.0 << 30.6;
        QTest::newRow("from rest at the origin") << 0.0 << 0.0 << 9.8 << 0.0 << 2.0 << 19.6;
        QTest::newRow("final time before initial") << 5.0 << 3.0 << 9.8 << 3.0 << 1.0 << 18.6;
        QTest::newRow("braking") << 0.0 << 20.0 << -4.0 << 0.0 << 5.0 << 50.0;
        QTest::newRow("at rest") << 7.0 << 0.0 << 0.0 << 0.0 << 10.0 << 7.0;
        QTest::newRow("behind the origin") << -10.0 << 2.0 << 2.0 << 0.0 << 3.0 << 5.0;
        QTest::newRow("times past zero") << 0.0 << 4.0 << 2.0 << 10.0 << 12.0 << 12.0;
        // 1,7E308 / 2 x 1,05² = 8,5E307 x 1,1025; the acceleration times Δt² first would pass
        // the double range (1,87425E308).
        QTest::newRow("half the acceleration first") << 0.0 << 0.0 << 1.7e308 << 0.0 << 1.05 << 9.37125e307;
    }

    void position() {
        QFETCH(double, x0);
        QFETCH(double, v0);
        QFETCH(double, a);
        QFETCH(double, t0);
        QFETCH(double, t);
        QFETCH(double, x);
        QCOMPARE(physics::position(x0, v0, a, t0, t).value(), x);
    }

    // Each step of the formula that leaves the double range fails.
    void positionFails_data() {
        addInputs();
        QTest::newRow("Δt") << 0.0 << 0.0 << 0.0 << -1e308 << 1e308;
        QTest::newRow("v0·Δt") << 0.0 << 1e308 << 0.0 << 0.0 << 10.0;
        QTest::newRow("x0 + v0·Δt") << 1.7e308 << 1e308 << 0.0 << 0.0 << 1.0;
        QTest::newRow("Δt²") << 0.0 << 0.0 << 1.0 << 0.0 << 1e200;
        QTest::newRow("½·a·Δt²") << 0.0 << 0.0 << 1e308 << 0.0 << 2.0;
        QTest::newRow("the sum") << 1.7e308 << 0.0 << 1e308 << 0.0 << 1.0;
    }

    void positionFails() {
        QFETCH(double, x0);
        QFETCH(double, v0);
        QFETCH(double, a);
        QFETCH(double, t0);
        QFETCH(double, t);
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::position(x0, v0, a, t0, t));
    }

    void kilometres_data() {
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("kilometres");
        QTest::newRow("example") << 30.6 << 0.0306;
        QTest::newRow("negative") << -50.0 << -0.05;
        QTest::newRow("exponent form") << 1e20 << 1e17;
        QTest::newRow("zero") << 0.0 << 0.0;
    }

    void kilometres() {
        QFETCH(double, metres);
        QFETCH(double, kilometres);
        QCOMPARE(physics::kilometres(metres).value(), kilometres);
    }
};

QTEST_GUILESS_MAIN(TestMotion)
#include "tst_motion.moc"
