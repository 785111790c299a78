// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts as a screen reader says them: the exponent form in words.
#include "runtime/spoken_number.h"

#include <QTest>

using namespace kinetra;

// Runs rt::spokenNumber over a table of Spanish number texts and compares each answer with the
// exact wording expected. Qt Test calls spoken() once for each row that spoken_data() adds, so a
// new case needs only a new row.
class SpokenNumber : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spoken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("the gravitational constant") << "6,67E-11"
                                                    << "6,67 por 10 elevado a menos 11";
        QTest::newRow("positive exponent") << "1E+20"
                                           << "1 por 10 elevado a 20";
        // The exponent is read as a number, not digit by digit: "-05" becomes "menos 5", without
        // the zero.
        QTest::newRow("exponent's leading zero") << "1E-05"
                                                 << "1 por 10 elevado a menos 5";
        QTest::newRow("negative number") << "-2,5E+15"
                                         << "menos 2,5 por 10 elevado a 15";
        QTest::newRow("fifteen digits") << "1,23456789012346E+15"
                                        << "1,23456789012346 por 10 elevado a 15";
        QTest::newRow("typed lower case") << "2e3"
                                          << "2 por 10 elevado a 3";
        // The sign goes along with the zeros, so "-00" is spoken as "0" and not as "menos 0".
        QTest::newRow("exponent zero") << "4E-00"
                                       << "4 por 10 elevado a 0";
        QTest::newRow("fixed") << "686"
                               << "686";
        QTest::newRow("fixed, decimal") << "0,0306"
                                        << "0,0306";
        QTest::newRow("fixed, negative") << "-98"
                                         << "menos 98";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no number") << "abc"
                                   << "abc";
        QTest::newRow("a comma alone") << ","
                                       << ",";
        // A leading digit is not enough: the whole text has to be a number, or it comes back
        // unchanged.
        QTest::newRow("a letter after") << "7x"
                                        << "7x";
    }
    void spoken() {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(rt::spokenNumber(text), spoken);
    }
};

// The cases handle strings alone, so the test runs without an application object.
QTEST_APPLESS_MAIN(SpokenNumber)
#include "tst_spoken_number.moc"
