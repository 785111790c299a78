// SPDX-License-Identifier: GPL-3.0-or-later
// Pressure: p = F / S, solved for each of the three.
#include "calculators/physics/pressure.h"

#include <QTest>

using namespace kinetra;

// Checks the three solutions of the pressure formula against one set of numbers, 10 / 4 = 2.5, so
// each expected result is an input to the other two.
class TestPressure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formulas() {
        QCOMPARE(physics::pressure(10, 4).value(), 2.5);
        QCOMPARE(physics::forceFromPressure(2.5, 4).value(), 10.0);
        QCOMPARE(physics::surfaceFromPressure(10, 2.5).value(), 4.0);
        // Dividing by a zero surface or pressure must throw Abandoned rather than return infinity.
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::pressure(10, 0));
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::surfaceFromPressure(10, 0));
        // Zero is valid as a factor: 0 x 4 gives 0.
        QCOMPARE(physics::forceFromPressure(0, 4).value(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestPressure)
#include "tst_pressure.moc"
