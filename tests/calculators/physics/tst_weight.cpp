// SPDX-License-Identifier: GPL-3.0-or-later
// Weight: P = m x g with g = 9,8 m/s².
#include "calculators/physics/weight.h"

#include <QTest>

using namespace kinetra;

class TestWeight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void weight_data() {
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("weight");
        QTest::newRow("70 kg") << 70.0 << 686.0;
        QTest::newRow("negative") << -2.0 << -19.6;
        QTest::newRow("zero") << 0.0 << 0.0;
    }

    void weight() {
        QFETCH(double, mass);
        QFETCH(double, weight);
        QCOMPARE(physics::weight(mass).value(), weight);
    }

    // A result beyond the double range is a failure, never an infinity.
    void failsBeyondDoubleRange() { QVERIFY_THROWS_EXCEPTION(Abandoned, physics::weight(1e308)); }
};

QTEST_GUILESS_MAIN(TestWeight)
#include "tst_weight.moc"
