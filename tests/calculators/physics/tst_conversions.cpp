// SPDX-License-Identifier: GPL-3.0-or-later
// The unit converter's conversions: 9,8 N per kp, 101325 Pa per atm, 273 between °C and K.
#include "calculators/physics/conversions.h"

#include <QTest>

using namespace kinetra;

class TestConversions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formulas() {
        QCOMPARE(physics::newtonsFromKiloponds(1).value(), 9.8);
        QCOMPARE(physics::pascalsFromAtmospheres(1).value(), 101325.0);
        QCOMPARE(physics::kelvinFromCelsius(0).value(), 273.0);
        QCOMPARE(physics::celsiusFromKelvin(273).value(), 0.0);
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::metresPerSecondFromKmPerHour(1e306));
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
