// SPDX-License-Identifier: GPL-3.0-or-later
// Inverse-square forces: the constants of Coulomb's law and of gravitation, and the force
// worked out in the formula's order.
#include "calculators/physics/forces.h"

#include <QTest>

using namespace kinetra;

class TestForces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void constants() {
        QCOMPARE(physics::coulombConstant().value(), 9e9);
        QCOMPARE(physics::gravitationalConstant().value(), 6.67e-11);
    }

    // The quotient first, then times the constant, so a product that the constant alone would
    // carry past the double range still works: 1E300 x 1 / (1E10)² = 1E280, times 9E9.
    void quotientBeforeConstant() {
        QCOMPARE(physics::inverseSquareForce(9e9, 1e300, 1, 1e10).value(), 9e289);
    }

    // Only a distance greater than zero separates two bodies.
    void separation() {
        QVERIFY(!physics::isSeparation(0.0));
        QVERIFY(!physics::isSeparation(-0.0));
        QVERIFY(physics::isSeparation(1e-300));
    }

    // The square of a tiny distance underflows to zero and the division fails; a product beyond
    // the double range fails.
    void failures() {
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::inverseSquareForce(9e9, 1, 2, 1e-200));
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::inverseSquareForce(9e9, 1e200, 1e200, 1));
    }
};

QTEST_GUILESS_MAIN(TestForces)
#include "tst_forces.moc"
