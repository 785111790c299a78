// SPDX-License-Identifier: GPL-3.0-or-later
// Heat: q = (m x c) x (t2 - t1).
#include "calculators/physics/heat.h"

#include <QTest>

using namespace kinetra;

class TestHeat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 2 kg of water from 20 to 80 °C: 2 x 4180 x 60 = 501600 J taken in; the other way round,
    // given off.
    void heat() {
        QCOMPARE(physics::heat(2, 4180, 80, 20).value(), 501600.0);
        QCOMPARE(physics::heat(2, 4180, 20, 80).value(), -501600.0);
        QVERIFY_THROWS_EXCEPTION(Abandoned, physics::heat(1e200, 1e200, 1, 0));
    }
};

QTEST_GUILESS_MAIN(TestHeat)
#include "tst_heat.moc"
