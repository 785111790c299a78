// SPDX-License-Identifier: GPL-3.0-or-later
// Handler arithmetic and field texts: a division by zero, a result beyond the double range
// and a non-finite value to write abandon the handler; powers and field numbers read as stated.
#include "runtime/arithmetic.h"
#include "runtime/field_text.h"

#include <QTest>
#include <limits>

using namespace kinetra;

class TestArithmetic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkedArithmetic() {
        QVERIFY_THROWS_EXCEPTION(Abandoned, Real(1) / Real(0));
        QVERIFY_THROWS_EXCEPTION(Abandoned, Real(0) / Real(0));
        QVERIFY_THROWS_EXCEPTION(Abandoned, Real(1e308) * Real(10));
        QVERIFY_THROWS_EXCEPTION(Abandoned, rt::TextFromNumber(std::numeric_limits<double>::infinity()));
        QCOMPARE(power(10, 9).value(), 1e9);
        QCOMPARE(power(10, -11).value(), 1e-11);
        QCOMPARE(rt::NumberFromText("  -3,5E+2 "), -350.0);
    }
};

QTEST_GUILESS_MAIN(TestArithmetic)
#include "tst_arithmetic.moc"
