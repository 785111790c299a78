// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom day, in virtual time: the force calculators refusing a zero distance for an hour
// while their boxes are answered, and the converter pressed ten thousand times. Afterwards the
// same forms are open, no message box is left over, and the heap in use is back where it was.
#include "reliability/classroom.h"
#include "support/session.h"

#include <QTest>
#include <cstddef>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;
using namespace kinetra::test;

class SoakCalculators : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void initTestCase() { test::quietToolkit(); }
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void zeroDistanceForAnHour_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("interval"); // the paced period of the calculator's timer
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Coulomb") << u"Ley de Coulomb"_s << u"1.ª carga"_s << u"2.ª carga"_s << 1540
                                 << u"Debe existir una distancia entre las cargas."_s;
        QTest::newRow("Newton") << u"Ley de Newton"_s << u"1.ª masa"_s << u"2.ª masa"_s << 1045
                                << u"Debe existir una distancia entre las masas."_s;
    }
    // The student keeps typing a distance of zero, leaving the field and answering the message:
    // one box at a time, however long the box stays open, and the distance and the force
    // emptied once it is closed, the charges or masses kept.
    void zeroDistanceForAnHour() {
        QFETCH(QString, topic);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, interval);
        QFETCH(QString, refusal);
        QVERIFY(startMainWindow(*session));
        QVERIFY(press(*session, topic));
        rt::Form& form = *session->top();
        const QStringList open = openForms(*session);
        std::size_t before = 0;
        int answered = 0;
        for (qint64 elapsed = 0; elapsed < 3'600'000; ++answered) {
            if (answered == kWarmUp) {
                session->settle();
                before = heapInUse();
            }
            // The charges or masses typed once stay; the distance is typed again.
            if (answered == 0) {
                QVERIFY(test::type(form, first, "1"));
                QVERIFY(test::type(form, second, "2"));
            }
            QVERIFY(test::type(form, "Distancia", answered % 2 ? "0" : "-0"));
            QTest::keyClick(form.textBox("Text3").widget(), Qt::Key_Tab);
            session->advance(interval);
            QCOMPARE(test::messageBoxCount(), 1);
            QCOMPARE(test::messageBoxText(), refusal);
            // Left open a while: the calculator waits, and no second box comes.
            const int waited = answered % 5 * interval;
            session->advance(waited);
            QCOMPARE(test::messageBoxCount(), 1);
            QVERIFY(test::answerMessageBox());
            QCOMPARE(test::messageBoxCount(), 0);
            const QStringList kept{"1", "2", "", ""};
            for (int i = 0; i < 4; ++i)
                QCOMPARE(form.textBox(QStringLiteral("Text%1").arg(i + 1)).text(), kept[i]);
            elapsed += interval + waited;
        }
        QVERIFY(answered >= 500);
        session->advance(10 * interval); // the distance is empty: nothing more is asked
        QCOMPARE(test::messageBoxCount(), 0);
        QCOMPARE(openForms(*session), open);
        QVERIFY(heapWithinBound(before, answered - kWarmUp, "distancia nula"));
    }

    // Each press fills the fields emptied by a double-click since the last one.
    void converterTenThousandTimes() {
        QVERIFY(startMainWindow(*session));
        QVERIFY(press(*session, "Conversiones"));
        rt::Form& form = *session->top();
        const QStringList open = openForms(*session);
        QVERIFY(test::type(form, "km/h", "36"));
        QVERIFY(test::type(form, "kp", "10"));
        QVERIFY(test::type(form, "atm", "2"));
        QVERIFY(test::type(form, "°C", "27"));
        const QStringList right = {"Text8", "Text9", "Text10", "Text11"};
        const QStringList expected = {"10", "98", "202650", "300"};
        std::size_t before = 0;
        for (int round = 0; round < kWarmUp + 10000; ++round) {
            if (round == kWarmUp) {
                session->settle();
                before = heapInUse();
            }
            const QString& emptied = right[round % 4];
            QTest::mouseDClick(form.textBox(emptied).widget(), Qt::LeftButton);
            QCOMPARE(form.textBox(emptied).text(), QString());
            QVERIFY(test::click(form, "Convertir"));
            session->advance(110);
            for (qsizetype i = 0; i < right.size(); ++i)
                QCOMPARE(form.textBox(right[i]).text(), expected[i]);
        }
        QCOMPARE(openForms(*session), open);
        QCOMPARE(test::messageBoxCount(), 0);
        QVERIFY(heapWithinBound(before, 10000, "Convertir"));
    }
};

QTEST_MAIN(SoakCalculators)
#include "tst_soak_calculators.moc"
