// SPDX-License-Identifier: GPL-3.0-or-later
// Velocity in uniformly accelerated motion: V = Vo + a.Δt, the product first, then the sum.
#include "calculators/physics/velocity.h"

#include <QTest>

using namespace kinetra;

class TestVelocity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finalVelocity_data() {
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("acceleration");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("velocity");
        QTest::newRow("product before sum") << 2.0 << 3.0 << 4.0 << 14.0;
        QTest::newRow("braking") << 10.0 << -2.0 << 3.0 << 4.0;
        QTest::newRow("from rest") << 0.0 << 9.8 << 2.0 << 19.6;
    }

    void finalVelocity() {
        QFETCH(double, initial);
        QFETCH(double, acceleration);
        QFETCH(double, time);
        QFETCH(double, velocity);
        QCOMPARE(physics::finalVelocity(initial, acceleration, time).value(), velocity);
    }

    // A result beyond the double range is a failure, never an infinity: in the product, and in
    // the sum.
    void failsBeyondDoubleRange() {
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::finalVelocity(1, 1e308, 10));
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::finalVelocity(1.7e308, 1e308, 1));
    }
};

QTEST_GUILESS_MAIN(TestVelocity)
#include "tst_velocity.moc"
