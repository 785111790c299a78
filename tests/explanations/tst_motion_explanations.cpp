// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerated-motion explanation and the free-fall explanation it opens: their
// storyboards under the program's classic pacing and at exact Intervals, both outcomes of a
// tie, a stall, "Repetir", "Volver" and the chain of forms from the calculator.

#include "calculators/motion_calculator.h"
#include "explanations/free_fall_explanation.h"
#include "explanations/motion_explanation.h"
#include "support/session.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// The calculator's "?", heard by the name of what it opens.
const QString Explain = "Explicación del movimiento rectilíneo y uniformemente variado";

// What a user sees of a scene, in one line: where the moving body is, which of the scene's
// pictures, lines and labels are shown, and which timers run.
QString scene(const rt::Form& form) {
    const bool motion = form.name() == "Form10";
    const QString body = motion ? "i1" : "Image1";
    const QStringList watched =
        motion ? QStringList{"s1",     "s2",     "s3",     "i1",    "l1",     "l2",    "l3",
                             "Image4", "Image5", "Image6", "Line1", "Label3", "Label7"}
               : QStringList{"Image1", "Image2", "Picture1", "Line1", "Label1", "Label2"};
    QStringList shown, running;
    for (const QString& name : watched)
        if (form.control(name)->visible())
            shown << name;
    for (const auto& c : form.controls())
        if (c->kind() == rt::ControlKind::Timer && c->enabled())
            running << c->name();
    const rt::Control& b = *form.control(body);
    return QStringLiteral("%1 at %2,%3; shown: %4; running: %5")
        .arg(body)
        .arg(b.left())
        .arg(b.top())
        .arg(shown.join(' '), running.join(' '));
}

} // namespace

class TestMotionExplanations : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;
    MotionCalculator* calculator = nullptr;

    // The calculator, its explanation on top ("?"), and at depth 2 the free fall on top of
    // that ("Caída libre"), all opened at 0 ms: the form on top, or null when one did not open.
    rt::Form* openChain(int depth) {
        calculator = &session->open<MotionCalculator>();
        if (!test::click(*calculator, Explain))
            return nullptr;
        session->settle();
        if (depth == 2) {
            if (!test::click(*session->top(), "Caída libre"))
                return nullptr;
            session->settle();
        }
        return session->formCount() == depth + 1 ? session->top() : nullptr;
    }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // --- Form10 ---------------------------------------------------------------------------------

    // Classic pacing (the program's): t1 every 110 ms, t3 every 110, t6 every 220, t2 at
    // 3025, t5 at 3795, t4 5005 ms after t2. The car brakes from a step of 98.58 twips, 0.94
    // less at each tick of t1 (27 ticks, to 3413), then t3's 73.2, 0.94 less at each (45 ticks,
    // to 5777), then, every 220 ms, t6's 60.86, 3.76 less at each (17 ticks), each step the
    // nearest whole twips; it rests at 6301, just past the end mark (6120), from 11770 ms. At
    // exact Intervals the 40th tick of t1 and the tick of t2 are due together at 3000 ms: t2,
    // declared later, goes first and the car ends 62 twips short; rows "t1 first" lower t1's
    // tie rank for the other outcome. There t1 makes 40 ticks, t3 47 and t6 22, the last five
    // of them standing still, and the car rests past the frame's edge.
    void motionStoryboard_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("t1First");
        QTest::addColumn<QString>("expected");
        const QString design = "shown: s1 i1 l1 l2 l3 Line1 Label3 Label7; running: t1 t2 t5";
        const QString amber = "shown: s2 i1 Line1 Label3 Label7; ";
        const QString red = "shown: s3 i1 Line1 Label3 Label7; running: t5 t6";
        const QString still = "shown: i1 Line1 Label3 Label7; running: ";
        const auto classic = rt::Pacing::Classic;
        QTest::newRow("classic: 0 ms, design") << classic << 0 << false << "i1 at 1080,1320; " + design;
        QTest::newRow("classic: 109 ms") << classic << 109 << false << "i1 at 1080,1320; " + design;
        QTest::newRow("classic: 110 ms, t1: 98.58")
            << classic << 110 << false << "i1 at 1179,1320; " + design;
        QTest::newRow("classic: 220 ms, t1: 97.64")
            << classic << 220 << false << "i1 at 1277,1320; " + design;
        // 99 + 98 + ... + 91, the 9th being 98.58 - 8 x 0.94 = 91.06.
        QTest::newRow("classic: 1000 ms, 9 steps")
            << classic << 1000 << false << "i1 at 1935,1320; " + design;
        QTest::newRow("classic: 3024 ms") << classic << 3024 << false << "i1 at 3413,1320; " + design;
        QTest::newRow("classic: 3025 ms, t2 after 27 steps of t1")
            << classic << 3025 << false << "i1 at 3413,1320; " + amber + "running: t3 t4 t5";
        QTest::newRow("classic: 3135 ms, t3: 73.2")
            << classic << 3135 << false << "i1 at 3486,1320; " + amber + "running: t3 t4 t5";
        QTest::newRow("classic: 3794 ms")
            << classic << 3794 << false << "i1 at 3837,1320; " + amber + "running: t3 t4 t5";
        QTest::newRow("classic: 3795 ms, t5 and t3's 7th")
            << classic << 3795 << false << "i1 at 3905,1320; " + amber + "running: t3 t4";
        QTest::newRow("classic: 8029 ms")
            << classic << 8029 << false << "i1 at 5777,1320; " + amber + "running: t3 t4";
        QTest::newRow("classic: 8030 ms, t4 after 45 steps of t3")
            << classic << 8030 << false << "i1 at 5777,1320; " + red;
        QTest::newRow("classic: 9350 ms, not yet past the end mark")
            << classic << 9350 << false << "i1 at 6086,1320; " + red;
        QTest::newRow("classic: 9570 ms, past the end mark")
            << classic << 9570 << false << "i1 at 6124,1320; " + red;
        QTest::newRow("classic: 11824 ms") << classic << 11824 << false << "i1 at 6301,1320; " + red;
        QTest::newRow("classic: 11825 ms, end after 17 steps of t6")
            << classic << 11825 << false << "i1 at 6301,1320; " + still;
        QTest::newRow("classic: 60 s, still") << classic << 60000 << false << "i1 at 6301,1320; " + still;

        const auto exact = rt::Pacing::Exact;
        QTest::newRow("exact: 0 ms, design") << exact << 0 << true << "i1 at 1080,1320; " + design;
        QTest::newRow("exact: 75 ms, t1") << exact << 75 << true << "i1 at 1179,1320; " + design;
        QTest::newRow("exact: 150 ms, t1") << exact << 150 << true << "i1 at 1277,1320; " + design;
        QTest::newRow("exact: 2999 ms") << exact << 2999 << true << "i1 at 4230,1320; " + design;
        // The 40th step: 98.58 - 39 x 0.94 = 61.92.
        QTest::newRow("exact: 3000 ms, t1 first")
            << exact << 3000 << true << "i1 at 4292,1320; " + amber + "running: t3 t4 t5";
        QTest::newRow("exact: 3000 ms, t2 first")
            << exact << 3000 << false << "i1 at 4230,1320; " + amber + "running: t3 t4 t5";
        QTest::newRow("exact: 3105 ms, t3")
            << exact << 3105 << true << "i1 at 4365,1320; " + amber + "running: t3 t4 t5";
        QTest::newRow("exact: 3750 ms, t5")
            << exact << 3750 << true << "i1 at 4784,1320; " + amber + "running: t3 t4";
        QTest::newRow("exact: 3750 ms, t2 first")
            << exact << 3750 << false << "i1 at 4722,1320; " + amber + "running: t3 t4";
        QTest::newRow("exact: 8000 ms, t4") << exact << 8000 << true << "i1 at 6717,1320; " + red;
        QTest::newRow("exact: 8000 ms, t2 first") << exact << 8000 << false << "i1 at 6655,1320; " + red;
        QTest::newRow("exact: 8170 ms, t6") << exact << 8170 << true << "i1 at 6778,1320; " + red;
        // Its 18th step would be 60.86 - 17 x 3.76 = -3.06: it stands from the 17th, 10890 ms.
        QTest::newRow("exact: 11749 ms, standing") << exact << 11749 << true << "i1 at 7241,1320; " + red;
        QTest::newRow("exact: 11750 ms, end") << exact << 11750 << true << "i1 at 7241,1320; " + still;
        QTest::newRow("exact: 11750 ms, t2 first") << exact << 11750 << false << "i1 at 7179,1320; " + still;
        QTest::newRow("exact: 60 s, still") << exact << 60000 << true << "i1 at 7241,1320; " + still;
    }

    void motionStoryboard() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, ms);
        QFETCH(bool, t1First);
        QFETCH(QString, expected);
        session->setPacing(pacing);
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        rt::Form& form = *opened;
        QVERIFY(session->top<MotionExplanation>());
        if (t1First)
            form.timer("t1").setTieRank(-1);
        session->advance(ms);
        QCOMPARE(scene(form), expected);
    }

    // The car's steps at the key ticks of its three timers: each the whole twips nearest to
    // the timer's first step less its shrink for every tick before (t1: 98.58 less 0.94, t3:
    // 73.2 less 0.94, t6: 60.86 less 3.76 a tick, it ticking half as often).
    void motionStepsAtKeyTicks_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("step");
        QTest::newRow("t1, 1st") << 110 << 99;
        QTest::newRow("t1, 2nd: 97.64") << 220 << 98;
        QTest::newRow("t1, 27th and last: 98.58 - 26 x 0.94 = 74.14") << 2970 << 74;
        QTest::newRow("t3, 1st: 73.2") << 3135 << 73;
        QTest::newRow("t3, 45th and last: 73.2 - 44 x 0.94 = 31.84") << 7975 << 32;
        QTest::newRow("t6, 1st: 60.86, two steps of 30.43") << 8250 << 61;
        QTest::newRow("t6, 16th: 60.86 - 15 x 3.76 = 4.46") << 11550 << 4;
        QTest::newRow("t6, 17th and last: 0.70") << 11770 << 1;
    }
    void motionStepsAtKeyTicks() {
        QFETCH(int, ms);
        QFETCH(int, step);
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        session->advance(ms - 1);
        const int before = opened->image("i1").left();
        session->advance(1);
        QCOMPARE(opened->image("i1").left() - before, step);
    }

    // Played one system tick at a time, the car slows down steadily: its speed, the step for
    // each 110 ms (half a step of t6), never grows, and falls by 1 twip at most from one step of
    // t1 or t3 to the next, by 2.5 at most (1.88 and the rounding) from one step of t6 to the
    // next; from 11770 ms it stands at 6301, after 27 + 45 + 17 steps.
    void motionSlowsDownSteadily() {
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        rt::Form& form = *opened;
        double speed = 0;
        int steps = 0, lastMove = 0;
        for (int ms = 55; ms <= 13200; ms += 55) {
            const int before = form.image("i1").left();
            session->advance(55);
            const int step = form.image("i1").left() - before;
            if (step == 0)
                continue;
            const double now = ms > 8030 ? step / 2.0 : step;
            QVERIFY2(steps == 0 || (now <= speed && now >= speed - (ms > 8030 ? 2.5 : 1)),
                     qPrintable(QString::number(ms)));
            speed = now;
            ++steps;
            lastMove = ms;
        }
        QCOMPARE(steps, 27 + 45 + 17);
        QCOMPARE(lastMove, 11770);
        QCOMPARE(form.image("i1").left(), 6301);
    }

    // The head of the acceleration arrow and the "A" of its label stand apart: between the
    // head's tip (2880 twips, pixel 192) and the label (3000, pixel 200), above the shaft (480,
    // pixel 32), nothing is drawn.
    void accelerationLabelClearsTheArrowHead() {
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        const QImage image = opened->frame("Frame1").widget()->grab().toImage();
        const QRgb background = image.pixel(5, 60);
        for (int y = 14; y <= 30; ++y)
            for (int x = 194; x <= 199; ++x)
                QVERIFY2(image.pixel(x, y) == background, qPrintable(u"%1, %2"_s.arg(x).arg(y)));
    }

    // "Repetir" in phase 3 restores the design state and replays the whole timeline.
    void motionRepeatReplays_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("sketch"); // t2's tick
        QTest::addColumn<int>("end");    // t5's last tick
        QTest::addColumn<QString>("midway");
        QTest::addColumn<QString>("amber");
        QTest::addColumn<QString>("still");
        QTest::newRow("classic") << rt::Pacing::Classic << 3025 << 11825
                                 << u"i1 at 4530,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4"_s
                                 << u"i1 at 3413,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4 t5"_s
                                 << u"i1 at 6301,1320; shown: i1 Line1 Label3 Label7; running: "_s;
        QTest::newRow("exact, t1 first")
            << rt::Pacing::Exact << 3000 << 11750
            << u"i1 at 5522,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4"_s
            << u"i1 at 4292,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4 t5"_s
            << u"i1 at 7241,1320; shown: i1 Line1 Label3 Label7; running: "_s;
    }
    void motionRepeatReplays() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, sketch);
        QFETCH(int, end);
        QFETCH(QString, midway);
        QFETCH(QString, amber);
        QFETCH(QString, still);
        session->setPacing(pacing);
        const bool exact = pacing == rt::Pacing::Exact;
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        rt::Form& first = *opened;
        if (exact)
            first.timer("t1").setTieRank(-1);
        session->advance(5000);
        QCOMPARE(scene(*session->top()), midway);
        QVERIFY(test::click(*session->top(), "Repetir"));
        session->settle();
        rt::Form& again = *session->top();
        QVERIFY(session->top<MotionExplanation>());
        QCOMPARE(again.opener(), calculator);
        QCOMPARE(scene(again),
                 "i1 at 1080,1320; shown: s1 i1 l1 l2 l3 Line1 Label3 Label7; running: t1 t2 t5");
        if (exact)
            again.timer("t1").setTieRank(-1);
        session->advance(sketch);
        QCOMPARE(scene(again), amber);
        session->advance(end - sketch);
        QCOMPARE(scene(again), still);
    }

    // The car drives to the right and slows down: the arrow "Aceleración  (negativa)" points the
    // other way, its head drawn at the shaft's left end (2640, 480 twips in the frame: pixel
    // 176, 32) and nothing at its right end (5280, 480: pixel 352, 32).
    void accelerationArrowPointsAgainstTheMotion() {
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        rt::Form& form = *opened;
        const int start = form.image("i1").left();
        session->advance(1000);
        QVERIFY(form.image("i1").left() > start);
        const QImage image = form.frame("Frame1").widget()->grab().toImage();
        const QRgb background = image.pixel(5, 60);
        auto drawnIn = [&](const QRect& area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixel(x, y) != background)
                        return true;
            return false;
        };
        // The two strokes of the head, from 2880, 360 and 2880, 600 twips to the tip.
        QVERIFY(drawnIn(QRect(182, 26, 4, 4)));
        QVERIFY(drawnIn(QRect(182, 34, 4, 4)));
        // Above and below the shaft's right end, clear of the label and of the shaft itself.
        QVERIFY(!drawnIn(QRect(342, 25, 9, 6)));
        QVERIFY(!drawnIn(QRect(342, 34, 9, 6)));
    }

    // "Volver" at any moment stops the storyboard and closes the form; "?" opens it afresh.
    void motionVolver_data() {
        QTest::addColumn<int>("ms");
        QTest::newRow("at once") << 0;
        QTest::newRow("phase 1") << 1500;
        QTest::newRow("phase 2") << 3500;
        QTest::newRow("phase 3") << 6000;
        QTest::newRow("phase 4") << 9000;
        QTest::newRow("finished") << 12000;
    }

    void motionVolver() {
        QFETCH(int, ms);
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        rt::Form& form = *opened;
        session->advance(ms);
        QVERIFY(test::click(form, "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), calculator);
        QVERIFY(calculator->takesInput());
        session->advance(20000); // nothing of the explanation is left to tick

        QVERIFY(test::click(*calculator, Explain));
        session->settle();
        rt::Form& again = *session->top();
        QVERIFY(session->top<MotionExplanation>());
        QCOMPARE(scene(again),
                 "i1 at 1080,1320; shown: s1 i1 l1 l2 l3 Line1 Label3 Label7; running: t1 t2 t5");
        session->advance(3025);
        QCOMPARE(scene(again), "i1 at 3413,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4 t5");
    }

    // The program stopped (or the machine suspended) for a while: the clock wakes late once.
    // Beyond a quarter of a second every timer's due time moves on by the lateness, so the
    // storyboard resumes where it stood, in step, and still ends at 6301, that much later; a
    // shorter lateness (a busy machine) is caught up tick by tick.
    void motionAfterAStall_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("stopped");
        QTest::addColumn<int>("afterWake"); // the car's Left right after the wake-up
        QTest::addColumn<int>("end");       // t5's last tick
        // At 1000 ms the car stands at 1935; t1's 10th step is due at 1100: 98.58 - 9 x 0.94.
        QTest::newRow("30 s in phase 1") << 1000 << 30000 << 2025 << 11825 + 29900;
        // At 5000 ms it stands at 4530; t3's 18th and 19th steps, 57.22 and 56.28, are due at
        // 5005 and 5115.
        QTest::newRow("4 s in phase 3") << 5000 << 4000 << 4587 << 11825 + 3995;
        QTest::newRow("200 ms in phase 3, caught up") << 5000 << 200 << 4643 << 11825;
    }
    void motionAfterAStall() {
        QFETCH(int, at);
        QFETCH(int, stopped);
        QFETCH(int, afterWake);
        QFETCH(int, end);
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        rt::Form& form = *opened;
        session->advance(at);
        session->wakeLate(stopped);
        QCOMPARE(form.image("i1").left(), afterWake);
        session->advance(end - 1 - session->clock().now());
        QCOMPARE(scene(form), "i1 at 6301,1320; shown: s3 i1 Line1 Label3 Label7; running: t5 t6");
        session->advance(1);
        QCOMPARE(scene(form), "i1 at 6301,1320; shown: i1 Line1 Label3 Label7; running: ");
    }

    // --- Form12 ---------------------------------------------------------------------------------

    // The ball falls from rest, each step a twip longer than the one before: after n
    // ticks it has fallen 1 + 2 + ... + n = n (n + 1) / 2 twips below Top 360. Classic pacing:
    // Timer1 every 55 ms, Timer2 at 3300 ms, together with Timer1's 60th tick; Timer2, declared
    // later, goes first, so the ball falls 59 steps, 1770 twips to Top 2130 (its lower
    // edge behind the strip at 2400 from the 56th, at Top 1956), before the dome replaces it:
    // where the steps of 30 twips took it. Twice the time, about four times the fall: 210
    // twips after 20 ticks, 820 after 40. At exact Intervals it falls 82 steps, 3403 twips,
    // out of sight below the frame (2655) from the 68th, at Top 2706.
    void freeFallStoryboard_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("stepFirst");
        QTest::addColumn<QString>("expected");
        const QString falling = "; shown: Image1 Picture1 Line1 Label1 Label2; running: Timer1 Timer2";
        const QString landed = "; shown: Image2 Picture1 Line1 Label1 Label2; running: ";
        const auto classic = rt::Pacing::Classic;
        QTest::newRow("classic: 0 ms, design") << classic << 0 << false << "Image1 at 2160,360" + falling;
        QTest::newRow("classic: 54 ms") << classic << 54 << false << "Image1 at 2160,360" + falling;
        QTest::newRow("classic: 55 ms, first tick")
            << classic << 55 << false << "Image1 at 2160,361" + falling;
        QTest::newRow("classic: 110 ms, 2nd tick")
            << classic << 110 << false << "Image1 at 2160,363" + falling;
        QTest::newRow("classic: 165 ms, 3rd tick")
            << classic << 165 << false << "Image1 at 2160,366" + falling;
        QTest::newRow("classic: 1100 ms, 20th tick")
            << classic << 1100 << false << "Image1 at 2160,570" + falling;
        QTest::newRow("classic: 2200 ms, 40th tick")
            << classic << 2200 << false << "Image1 at 2160,1180" + falling;
        QTest::newRow("classic: 3025 ms, just above the strip")
            << classic << 3025 << false << "Image1 at 2160,1900" + falling;
        QTest::newRow("classic: 3080 ms, behind the strip")
            << classic << 3080 << false << "Image1 at 2160,1956" + falling;
        QTest::newRow("classic: 3245 ms, 59th tick")
            << classic << 3245 << false << "Image1 at 2160,2130" + falling;
        QTest::newRow("classic: 3299 ms") << classic << 3299 << false << "Image1 at 2160,2130" + falling;
        QTest::newRow("classic: 3300 ms, landed")
            << classic << 3300 << false << "Image1 at 2160,2130" + landed;
        QTest::newRow("classic: 3300 ms, 60th step first")
            << classic << 3300 << true << "Image1 at 2160,2190" + landed;
        QTest::newRow("classic: 60 s, still") << classic << 60000 << false << "Image1 at 2160,2130" + landed;
        const auto exact = rt::Pacing::Exact;
        QTest::newRow("exact: 0 ms, design") << exact << 0 << false << "Image1 at 2160,360" + falling;
        QTest::newRow("exact: 40 ms, first tick") << exact << 40 << false << "Image1 at 2160,361" + falling;
        QTest::newRow("exact: 80 ms, 2nd tick") << exact << 80 << false << "Image1 at 2160,363" + falling;
        QTest::newRow("exact: 2240 ms, behind the strip")
            << exact << 2240 << false << "Image1 at 2160,1956" + falling;
        QTest::newRow("exact: 2680 ms, not yet below the frame")
            << exact << 2680 << false << "Image1 at 2160,2638" + falling;
        QTest::newRow("exact: 2720 ms, below the frame")
            << exact << 2720 << false << "Image1 at 2160,2706" + falling;
        QTest::newRow("exact: 3280 ms, 82nd tick")
            << exact << 3280 << false << "Image1 at 2160,3763" + falling;
        QTest::newRow("exact: 3299 ms") << exact << 3299 << false << "Image1 at 2160,3763" + falling;
        QTest::newRow("exact: 3300 ms, landed") << exact << 3300 << false << "Image1 at 2160,3763" + landed;
        QTest::newRow("exact: 60 s, still") << exact << 60000 << false << "Image1 at 2160,3763" + landed;
    }

    void freeFallStoryboard() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, ms);
        QFETCH(bool, stepFirst);
        QFETCH(QString, expected);
        session->setPacing(pacing);
        rt::Form* opened = openChain(2);
        QVERIFY(opened);
        rt::Form& form = *opened;
        QVERIFY(session->top<FreeFallExplanation>());
        if (stepFirst)
            form.timer("Timer1").setTieRank(-1);
        session->advance(ms);
        QCOMPARE(scene(form), expected);
    }

    // The brown strip is drawn over the falling ball and over the dome's lower part.
    void floorStripLiesOverTheBody() {
        rt::Form* opened = openChain(2);
        QVERIFY(opened);
        rt::Form& form = *opened;
        QWidget* frame = form.frame("Frame1").widget();
        // Inside the strip's sunken edge: the strip stands at 1920, 2400 twips, 975 x 135.
        const QRect strip = QRect(128, 160, 65, 9).adjusted(1, 1, -1, -1);
        auto stripIsWhole = [&] {
            const QImage image = frame->grab().toImage();
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    if (image.pixel(x, y) != qRgb(128, 64, 0))
                        return false;
            return true;
        };
        auto drawnAbove = [&](const QRect& area) { // something besides the frame's background
            const QImage image = frame->grab().toImage();
            const QRgb background = image.pixel(5, 60);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixel(x, y) != background)
                        return true;
            return false;
        };
        session->advance(3080); // the ball's lower part lies behind the strip
        QCOMPARE(form.image("Image1").top(), 1956);
        QVERIFY(stripIsWhole());
        // From the ball's corner at 2160, 1956 twips down to the strip.
        QVERIFY(drawnAbove(QRect(144, 131, 32, 29)));
        session->advance(220); // the dome sits on the strip
        QVERIFY(form.image("Image2").visible());
        QVERIFY(stripIsWhole());
        QVERIFY(drawnAbove(QRect(136, 152, 46, 8))); // from the dome's corner at 2040, 2280 twips
    }

    // Played one system tick at a time: every step is one twip longer than the one before,
    // 1 to 59, the motion of a body falling from rest; then the dome, and nothing moves.
    void freeFallStepsGrow() {
        rt::Form* opened = openChain(2);
        QVERIFY(opened);
        rt::Form& form = *opened;
        for (int tick = 1; tick <= 59; ++tick) {
            const int before = form.image("Image1").top();
            session->advance(55);
            QCOMPARE(form.image("Image1").top() - before, tick);
        }
        QCOMPARE(form.image("Image1").top(), 2130);
        session->advance(55);
        QVERIFY(form.image("Image2").visible());
        QVERIFY(!form.image("Image1").visible());
        QCOMPARE(form.image("Image1").top(), 2130);
    }

    // "Repetir" halfway down starts the fall again from rest, at the top.
    void freeFallRepeatMidwayStartsFromRest() {
        QVERIFY(openChain(2));
        session->advance(1100); // 20 ticks: 210 twips
        QCOMPARE(session->top()->image("Image1").top(), 570);
        QVERIFY(test::click(*session->top(), "Repetir"));
        session->settle();
        rt::Form& again = *session->top();
        QVERIFY(session->top<FreeFallExplanation>());
        QCOMPARE(again.image("Image1").top(), 360);
        session->advance(55);
        QCOMPARE(again.image("Image1").top(), 361);
        session->advance(55);
        QCOMPARE(again.image("Image1").top(), 363);
    }

    void freeFallRepeatAfterLanding() {
        QVERIFY(openChain(2));
        session->advance(4000);
        QVERIFY(session->top()->image("Image2").visible());
        QVERIFY(test::click(*session->top(), "Repetir"));
        session->settle();
        rt::Form& again = *session->top();
        QVERIFY(session->top<FreeFallExplanation>());
        QCOMPARE(scene(again),
                 "Image1 at 2160,360; shown: Image1 Picture1 Line1 Label1 Label2; running: Timer1 Timer2");
        session->advance(3300);
        QCOMPARE(scene(again), "Image1 at 2160,2130; shown: Image2 Picture1 Line1 Label1 Label2; running: ");
    }

    // --- the chain ------------------------------------------------------------------------------

    // However often "Repetir" is pressed, one form stays open and one "Volver" returns.
    void repeatManyTimes_data() {
        QTest::addColumn<int>("depth");
        QTest::newRow("accelerated motion") << 1;
        QTest::newRow("free fall") << 2;
    }

    void repeatManyTimes() {
        QFETCH(int, depth);
        QVERIFY(openChain(depth));
        rt::Form* opener = session->top()->opener();
        QVERIFY(opener);
        for (int i = 0; i < 12; ++i) {
            session->advance(37 * i);
            QVERIFY(test::click(*session->top(), "Repetir"));
            session->settle();
            QCOMPARE(session->formCount(), depth + 1);
            QCOMPARE(session->top()->opener(), opener);
        }
        QCOMPARE(session->top()->name(), depth == 1 ? "Form10" : "Form12");
        QVERIFY(test::click(*session->top(), "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), depth);
        QCOMPARE(session->top(), opener);
        QVERIFY(opener->takesInput());
    }

    // Form10's storyboard goes on beneath Form12; coming back finds it finished.
    void motionGoesOnUnderFreeFall() {
        rt::Form* opened = openChain(1);
        QVERIFY(opened);
        rt::Form& motion = *opened;
        session->advance(1000);
        QVERIFY(test::click(motion, "Caída libre"));
        session->settle();
        rt::Form& fall = *session->top();
        QVERIFY(session->top<FreeFallExplanation>());
        QCOMPARE(fall.opener(), &motion);
        QVERIFY(!motion.takesInput());

        session->advance(2025);
        QCOMPARE(scene(motion), "i1 at 3413,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4 t5");
        session->advance(13000);
        QCOMPARE(scene(motion), "i1 at 6301,1320; shown: i1 Line1 Label3 Label7; running: ");
        QCOMPARE(scene(fall), "Image1 at 2160,2130; shown: Image2 Picture1 Line1 Label1 Label2; running: ");

        QVERIFY(test::click(fall, "Volver"));
        session->settle();
        QCOMPARE(session->top(), &motion);
        QVERIFY(motion.takesInput());
        QCOMPARE(scene(motion), "i1 at 6301,1320; shown: i1 Line1 Label3 Label7; running: ");
    }
};

QTEST_MAIN(TestMotionExplanations)
#include "tst_motion_explanations.moc"
