// SPDX-License-Identifier: GPL-3.0-or-later
// The velocity example (cars and cloud moving apart at the same speed) and the weight page,
// each opened by the "?" of its calculator.

#include "calculators/velocity_calculator.h"
#include "calculators/weight_calculator.h"
#include "explanations/velocity_example.h"
#include "explanations/weight_explanation.h"
#include "support/session.h"

#include <QTest>
#include <QWidget>
#include <memory>

using namespace kinetra;

// Drives the two explanation pages through a test session with a controlled clock, comparing
// captions, picture positions, timer states and the stack of open forms. The tests reach a page
// through openFrom, which opens a calculator and clicks its "?", then move time with advance and
// let pending work finish with settle before looking at the top form. The session is the one piece
// of shared state, and init and cleanup replace it around each test function and each data row, so
// clock, pacing and forms never carry over. Pacing has to be set before a page opens, and the
// _data functions supply the rows that their namesakes fetch by column name.
class TestVelocityWeightExplanations : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // Opens the calculator, then its explanation with "?", which is heard by the name of what it
    // opens; null when the explanation did not open.
    template <class Explanation, class Calculator> Explanation* openFrom() {
        // The calculator type decides which form is opened, while the explanation type decides
        // both the name to click and the type expected on top. The two template arguments
        // therefore have to belong together.
        Calculator& calculator = session->open<Calculator>();
        if (!test::click(calculator, std::is_same_v<Explanation, WeightExplanation> ? "Explicación del peso"
                                                                                    : "Ejemplo de velocidad"))
            return nullptr;
        // The click only starts the opening, so the session is settled before the top form is
        // read.
        session->settle();
        return session->top<Explanation>();
    }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    // QtTest calls this even when a check has failed and returned early from the test, so forms
    // left open midway are still released here.
    void cleanup() { session.reset(); }

    void exampleDesignState();
    void exampleCheckpoints_data();
    void exampleCheckpoints();
    void exampleRepeatRestarts_data();
    void exampleRepeatRestarts();
    void exampleRepeatedThenOneVolver();
    void exampleCloseBoxActsAsVolver();

    void weightPage();
    void weightPageHasNoCloseBox();
};

// --- Form16 -----------------------------------------------------------------------------------

void TestVelocityWeightExplanations::exampleDesignState() {
    auto* form = openFrom<VelocityExample, VelocityCalculator>();
    QVERIFY(form);
    QCOMPARE(form->caption(), "Ejemplo de velocidad");
    QVERIFY(test::findByName(*form, "coche rojo y coche verde"));
    QVERIFY(test::findByName(*form, "nube blanca"));
    QCOMPARE(form->label("Label3").caption(), "V = 25 m/s");
    QCOMPARE(form->label("Label2").caption(), "V = -25 m/s");
    // The leading spaces are part of the caption and are compared too. Only the two ends of the
    // long text are checked, not its middle.
    QVERIFY(form->label("Label1").caption().startsWith(
        "           Podemos decir que la velocidad es el desplazamiento entre dos instantes dados "
        "dividido por el tiempo transcurrido, y en la figura"));
    QVERIFY(form->label("Label1").caption().endsWith("mientras que sus velocidades son opuestas."));
    QCOMPARE(form->image("Image1").left(), 240);
    QCOMPARE(form->image("Image1").top(), 720);
    QCOMPARE(form->image("Image2").left(), 6240);
    QCOMPARE(form->image("Image2").top(), 1920);
}

// Where the cars and the cloud stand at moments of the storyboard. Classic pacing: a step
// every 110 ms, 136 steps up to 14960 ms, Timer2 at 15015 ms; both bodies stay inside the
// frame (0 to 7095) throughout and rest there. Exact Intervals: 187 steps, both end out of
// sight.
void TestVelocityWeightExplanations::exampleCheckpoints_data() {
    QTest::addColumn<rt::Pacing>("pacing");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("carsLeft");
    QTest::addColumn<int>("cloudLeft");
    QTest::addColumn<bool>("moving");
    const auto classic = rt::Pacing::Classic;
    // Each tick moves the cars 40 to the right and the cloud 40 to the left, so after n ticks they
    // stand at 240 + 40n and 6240 - 40n. At tick 74 that gives 3200 and 3280. Rows in pairs, such
    // as 109 and 110 ms, pin a change to its exact millisecond.
    QTest::newRow("classic: just before the first tick") << classic << 109 << 240 << 6240 << true;
    QTest::newRow("classic: first tick") << classic << 110 << 280 << 6200 << true;
    QTest::newRow("classic: passing each other, tick 74") << classic << 8140 << 3200 << 3280 << true;
    QTest::newRow("classic: last tick, 136") << classic << 14960 << 5680 << 800 << true;
    QTest::newRow("classic: just before the stop") << classic << 15014 << 5680 << 800 << true;
    // Tick 137 would fall at 15070 ms, after the stop at 15015, so the count ends at 136: 240 +
    // 136 * 40 = 5680.
    QTest::newRow("classic: stopped at 15015 ms") << classic << 15015 << 5680 << 800 << false;
    QTest::newRow("classic: still, long after") << classic << 60000 << 5680 << 800 << false;
    const auto exact = rt::Pacing::Exact;
    QTest::newRow("exact: just before the first tick") << exact << 79 << 240 << 6240 << true;
    QTest::newRow("exact: first tick") << exact << 80 << 280 << 6200 << true;
    QTest::newRow("exact: passing each other, tick 74") << exact << 5920 << 3200 << 3280 << true;
    QTest::newRow("exact: cloud out of the frame, tick 169") << exact << 13520 << 7000 << -520 << true;
    QTest::newRow("exact: cars out of the frame, tick 172") << exact << 13760 << 7120 << -640 << true;
    QTest::newRow("exact: last tick, 187") << exact << 14960 << 7720 << -1240 << true;
    // Tick 188 would fall at 15040 ms, after the stop at 15000, so the count ends at 187: 240 +
    // 187 * 40 = 7720 and 6240 - 187 * 40 = -1240.
    QTest::newRow("exact: stopped at 15 s") << exact << 15000 << 7720 << -1240 << false;
    QTest::newRow("exact: still, long after") << exact << 60000 << 7720 << -1240 << false;
}

void TestVelocityWeightExplanations::exampleCheckpoints() {
    QFETCH(rt::Pacing, pacing);
    QFETCH(int, ms);
    QFETCH(int, carsLeft);
    QFETCH(int, cloudLeft);
    QFETCH(bool, moving);
    session->setPacing(pacing);
    auto* form = openFrom<VelocityExample, VelocityCalculator>();
    QVERIFY(form);
    // One jump from the opening of the form, so ms counts from the start of the storyboard.
    session->advance(ms);
    QCOMPARE(form->image("Image1").left(), carsLeft);
    QCOMPARE(form->image("Image2").left(), cloudLeft);
    // Each keeps its row, and stays shown even out of sight.
    QCOMPARE(form->image("Image1").top(), 720);
    QCOMPARE(form->image("Image2").top(), 1920);
    QVERIFY(form->image("Image1").visible());
    QVERIFY(form->image("Image2").visible());
    QCOMPARE(form->timer("Timer1").enabled(), moving);
    // Timer2 stays enabled even after the movement has ended; only Timer1 is switched off. The
    // rows at 60000 ms show that the bodies still keep their places.
    QVERIFY(form->timer("Timer2").enabled());
    QCOMPARE(session->top(), form);
}

// "Repetir" at 6 s, mid-way: the bodies go back to their design places and the storyboard
// plays again from 0 ms.
void TestVelocityWeightExplanations::exampleRepeatRestarts_data() {
    QTest::addColumn<rt::Pacing>("pacing");
    QTest::addColumn<int>("step"); // Timer1's period
    QTest::addColumn<int>("at6s"); // the cars' Left at 6000 ms
    QTest::addColumn<int>("stop"); // Timer2's tick
    QTest::addColumn<int>("rest"); // the cars' Left at the end
    // At 6000 ms the classic pacing has made 54 ticks, the last at 5940 ms. In the exact pacing
    // tick 75 falls on 6000 ms itself and is counted.
    QTest::newRow("classic") << rt::Pacing::Classic << 110 << 240 + 54 * 40 << 15015 << 5680;
    QTest::newRow("exact") << rt::Pacing::Exact << 80 << 240 + 75 * 40 << 15000 << 7720;
}

void TestVelocityWeightExplanations::exampleRepeatRestarts() {
    QFETCH(rt::Pacing, pacing);
    QFETCH(int, step);
    QFETCH(int, at6s);
    QFETCH(int, stop);
    QFETCH(int, rest);
    session->setPacing(pacing);
    auto* form = openFrom<VelocityExample, VelocityCalculator>();
    QVERIFY(form);
    // Kept before "Repetir" is clicked, to compare with the opener of the form that is on top
    // afterwards. From there on the test uses only that form, not the earlier pointer.
    rt::Form* calculator = form->opener();
    session->advance(6000);
    QCOMPARE(form->image("Image1").left(), at6s);

    QVERIFY(test::click(*form, "Repetir"));
    session->settle();
    auto* again = session->top<VelocityExample>();
    QVERIFY(again);
    QCOMPARE(again->opener(), calculator);
    QCOMPARE(again->image("Image1").left(), 240);
    QCOMPARE(again->image("Image2").left(), 6240);
    QVERIFY(again->timer("Timer1").enabled());
    // The storyboard starts again at 0 ms.
    session->advance(step - 1);
    QCOMPARE(again->image("Image1").left(), 240);
    session->advance(1);
    QCOMPARE(again->image("Image1").left(), 280);
    QCOMPARE(again->image("Image2").left(), 6200);
    // Together with the step - 1 and 1 ms already advanced, this lands exactly on stop, counted
    // from the repeat and not from the first opening.
    session->advance(stop - step);
    QVERIFY(!again->timer("Timer1").enabled());
    QCOMPARE(again->image("Image1").left(), rest);
}

void TestVelocityWeightExplanations::exampleRepeatedThenOneVolver() {
    auto* form = openFrom<VelocityExample, VelocityCalculator>();
    QVERIFY(form);
    rt::Form* calculator = form->opener();
    for (int i = 0; i < 3; ++i) {
        session->advance(1000);
        // The top form is looked up anew on each pass, since a repeat may leave a different form
        // object there.
        QVERIFY(test::click(*session->top(), "Repetir"));
        session->settle();
    }
    // The calculator and a single example: three repeats do not pile up, which is why one "Volver"
    // is enough to get back.
    QCOMPARE(session->formCount(), 2);
    QVERIFY(test::click(*session->top(), "Volver"));
    session->settle();
    QCOMPARE(session->top(), calculator);
    QVERIFY(calculator->takesInput());
    QCOMPARE(session->formCount(), 1);
}

void TestVelocityWeightExplanations::exampleCloseBoxActsAsVolver() {
    auto* form = openFrom<VelocityExample, VelocityCalculator>();
    QVERIFY(form);
    rt::Form* calculator = form->opener();
    session->advance(3000);
    // Closing the window mid-movement has to end as "Volver" does, with the calculator on top,
    // taking input and alone.
    form->window()->close();
    session->settle();
    QCOMPARE(session->top(), calculator);
    QVERIFY(calculator->takesInput());
    QCOMPARE(session->formCount(), 1);

    // Opened again, it starts from its design state.
    QVERIFY(test::click(*calculator, "Ejemplo de velocidad")); // the "?"
    session->settle();
    // The calculator is the same one as before, so openFrom, which would open a calculator again,
    // is not used here.
    auto* again = session->top<VelocityExample>();
    QVERIFY(again);
    QCOMPARE(again->image("Image1").left(), 240);
    QCOMPARE(again->image("Image2").left(), 6240);
}

// --- Form11 -----------------------------------------------------------------------------------

void TestVelocityWeightExplanations::weightPage() {
    auto* form = openFrom<WeightExplanation, WeightCalculator>();
    QVERIFY(form);
    QCOMPARE(form->caption(), "Explicación del peso");
    QVERIFY(form->label("Label1").caption().startsWith("          En la figura se puede observar"));
    QVERIFY(form->label("Label1").caption().endsWith("cuyo valor es 9,8 m/s² (9,8 N por cada kilogramo)."));
    QCOMPARE(form->label("Label2").caption(), "masa = 2000 kg");
    QCOMPARE(form->label("Label3").caption(), "g = 9,8 m/s²");
    QCOMPARE(form->label("Label4").caption(), "P = 19600 N");
    // The pictures are named in words.
    QVERIFY(test::findByName(*form, "Fórmula. P igual a m por g"));
    QVERIFY(test::findByName(*form, "Un coche de 2000 kilogramos sobre el suelo. Una flecha hacia abajo, su "
                                    "peso, P igual a 19600 newtons."));

    // A still page: time changes nothing on it.
    const int carLeft = form->image("Image3").left(), carTop = form->image("Image3").top();
    // Longer than the whole run of the velocity example, with the position of Image3 noted
    // beforehand for comparison.
    session->advance(20000);
    QCOMPARE(session->top(), form);
    QCOMPARE(form->image("Image3").left(), carLeft);
    QCOMPARE(form->image("Image3").top(), carTop);

    rt::Form* calculator = form->opener();
    QVERIFY(test::click(*form, "Volver"));
    session->settle();
    QCOMPARE(session->top(), calculator);
    QVERIFY(calculator->takesInput());
}

void TestVelocityWeightExplanations::weightPageHasNoCloseBox() {
    auto* form = openFrom<WeightExplanation, WeightCalculator>();
    QVERIFY(form);
    // A missing button alone does not stop a window from being closed by other means, so close()
    // is also called directly, and the page must stay on top and loaded.
    QVERIFY(!(form->window()->windowFlags() & Qt::WindowCloseButtonHint));
    form->window()->close();
    session->settle();
    QCOMPARE(session->top(), form);
    QVERIFY(form->loaded());
}

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included at
// the end, after the class is complete.
QTEST_MAIN(TestVelocityWeightExplanations)
#include "tst_velocity_weight_explanations.moc"
