// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerated-motion explanation and the free-fall explanation it opens: their
// storyboards at exact intervals, both outcomes of a tie, "Repetir", "Volver" and the chain
// of forms from the calculator.

#include "calculators/motion_calculator.h"
#include "explanations/free_fall_explanation.h"
#include "explanations/motion_explanation.h"
#include "support/session.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace kinetra;

namespace {

// The calculator's "?", heard by the name of what it opens.
const QString Explain = "Explicación del movimiento rectilineo y uniformemente variado";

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
    // that ("Caida libre"), all opened at 0 ms.
    rt::Form& openChain(int depth) {
        calculator = &session->open<MotionCalculator>();
        test::click(*calculator, Explain);
        session->settle();
        if (depth == 2) {
            test::click(*session->top(), "Caida libre");
            session->settle();
        }
        return *session->top();
    }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // --- Form10 ---------------------------------------------------------------------------------

    // At 3000 ms the 40th tick of t1 and the tick of t2 are due together: design order runs t1
    // first; "t2 first" rows give the other outcome, 50 twips short from then on.
    void motionStoryboard_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("t2First");
        QTest::addColumn<QString>("expected");
        const QString design = "shown: s1 i1 l1 l2 l3 Line1 Label3 Label7; running: t1 t2 t5 t6";
        const QString amber = "shown: s2 i1 Line1 Label3 Label7; ";
        const QString red = "shown: s3 i1 Line1 Label3 Label7; running: t5 t6";
        const QString still = "shown: i1 Line1 Label3 Label7; running: ";
        QTest::newRow("0 ms: design") << 0 << false << "i1 at 1080,1320; " + design;
        QTest::newRow("75 ms: t1") << 75 << false << "i1 at 1130,1320; " + design;
        QTest::newRow("170 ms: t6") << 170 << false << "i1 at 1229,1320; " + design;
        QTest::newRow("2999 ms") << 2999 << false << "i1 at 3863,1320; " + design;
        QTest::newRow("3000 ms, t1 first")
            << 3000 << false << "i1 at 3913,1320; " + amber + "running: t3 t4 t5 t6";
        QTest::newRow("3000 ms, t2 first")
            << 3000 << true << "i1 at 3863,1320; " + amber + "running: t3 t4 t5 t6";
        QTest::newRow("3105 ms: t3") << 3105 << false << "i1 at 4011,1320; " + amber + "running: t3 t4 t5 t6";
        QTest::newRow("3749 ms") << 3749 << false << "i1 at 4501,1320; " + amber + "running: t3 t4 t5 t6";
        QTest::newRow("3750 ms: t5") << 3750 << false << "i1 at 4501,1320; " + amber + "running: t3 t4";
        QTest::newRow("3750 ms, t2 first") << 3750 << true << "i1 at 4451,1320; " + amber + "running: t3 t4";
        QTest::newRow("7999 ms") << 7999 << false << "i1 at 6461,1320; " + amber + "running: t3 t4";
        QTest::newRow("8000 ms: t4") << 8000 << false << "i1 at 6461,1320; " + red;
        QTest::newRow("8000 ms, t2 first") << 8000 << true << "i1 at 6411,1320; " + red;
        // The car's left edge passes the frame's right edge (7335) at the 18th (19th) tick.
        QTest::newRow("11059 ms") << 11059 << false << "i1 at 7294,1320; " + red;
        QTest::newRow("11060 ms: out of sight") << 11060 << false << "i1 at 7343,1320; " + red;
        QTest::newRow("11060 ms, t2 first") << 11060 << true << "i1 at 7293,1320; " + red;
        QTest::newRow("11230 ms, t2 first") << 11230 << true << "i1 at 7342,1320; " + red;
        QTest::newRow("11749 ms") << 11749 << false << "i1 at 7539,1320; " + red;
        QTest::newRow("11750 ms: end") << 11750 << false << "i1 at 7539,1320; " + still;
        QTest::newRow("11750 ms, t2 first") << 11750 << true << "i1 at 7489,1320; " + still;
        QTest::newRow("60 s: still") << 60000 << false << "i1 at 7539,1320; " + still;
    }

    void motionStoryboard() {
        QFETCH(int, ms);
        QFETCH(bool, t2First);
        QFETCH(QString, expected);
        rt::Form& form = openChain(1);
        QVERIFY(session->top<MotionExplanation>());
        if (t2First)
            form.timer("t2").setTieRank(-1);
        session->advance(ms);
        QCOMPARE(scene(form), expected);
    }

    // "Repetir" in phase 3 restores the design state and replays the whole timeline.
    void motionRepeatReplays() {
        openChain(1);
        session->advance(5000);
        QCOMPARE(scene(*session->top()), "i1 at 5089,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4");
        test::click(*session->top(), "Repetir");
        session->settle();
        rt::Form& again = *session->top();
        QVERIFY(session->top<MotionExplanation>());
        QCOMPARE(again.opener(), calculator);
        QCOMPARE(scene(again),
                 "i1 at 1080,1320; shown: s1 i1 l1 l2 l3 Line1 Label3 Label7; running: t1 t2 t5 t6");
        session->advance(3000);
        QCOMPARE(scene(again), "i1 at 3913,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4 t5 t6");
        session->advance(8750);
        QCOMPARE(scene(again), "i1 at 7539,1320; shown: i1 Line1 Label3 Label7; running: ");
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
        rt::Form& form = openChain(1);
        session->advance(ms);
        test::click(form, "Volver");
        session->settle();
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), calculator);
        QVERIFY(calculator->takesInput());
        session->advance(20000); // nothing of the explanation is left to tick

        test::click(*calculator, Explain);
        session->settle();
        rt::Form& again = *session->top();
        QVERIFY(session->top<MotionExplanation>());
        QCOMPARE(scene(again),
                 "i1 at 1080,1320; shown: s1 i1 l1 l2 l3 Line1 Label3 Label7; running: t1 t2 t5 t6");
        session->advance(3000);
        QCOMPARE(scene(again), "i1 at 3913,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4 t5 t6");
    }

    // --- Form12 ---------------------------------------------------------------------------------

    void freeFallStoryboard_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("expected");
        const QString falling = "; shown: Image1 Picture1 Line1 Label1 Label2; running: Timer1 Timer2";
        const QString landed = "Image1 at 2160,2820; shown: Image2 Picture1 Line1 Label1 Label2; running: ";
        QTest::newRow("0 ms: design") << 0 << "Image1 at 2160,360" + falling;
        QTest::newRow("40 ms: first tick") << 40 << "Image1 at 2160,390" + falling;
        QTest::newRow("2080 ms: on the strip") << 2080 << "Image1 at 2160,1920" + falling;
        QTest::newRow("3080 ms: below the frame") << 3080 << "Image1 at 2160,2670" + falling;
        QTest::newRow("3280 ms: 82nd tick") << 3280 << "Image1 at 2160,2820" + falling;
        QTest::newRow("3299 ms") << 3299 << "Image1 at 2160,2820" + falling;
        QTest::newRow("3300 ms: landed") << 3300 << landed;
        QTest::newRow("60 s: still") << 60000 << landed;
    }

    void freeFallStoryboard() {
        QFETCH(int, ms);
        QFETCH(QString, expected);
        rt::Form& form = openChain(2);
        QVERIFY(session->top<FreeFallExplanation>());
        session->advance(ms);
        QCOMPARE(scene(form), expected);
    }

    // The brown strip is drawn over the falling snowflake and over the dome's lower part.
    void floorStripLiesOverTheBody() {
        rt::Form& form = openChain(2);
        QWidget* frame = form.frame("Frame1").widget();
        // Inside the strip's sunken edge.
        const QRect strip = QRect(1920 / 15, 2400 / 15, 975 / 15, 135 / 15).adjusted(1, 1, -1, -1);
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
        session->advance(2200); // the snowflake's lower part lies behind the strip
        QCOMPARE(form.image("Image1").top(), 2010);
        QVERIFY(stripIsWhole());
        QVERIFY(drawnAbove(QRect(2160 / 15, 2010 / 15, 32, 2400 / 15 - 2010 / 15)));
        session->advance(1100); // the dome sits on the strip
        QVERIFY(form.image("Image2").visible());
        QVERIFY(stripIsWhole());
        QVERIFY(drawnAbove(QRect(2040 / 15, 2280 / 15, 46, 8)));
    }

    void freeFallRepeatAfterLanding() {
        openChain(2);
        session->advance(4000);
        QVERIFY(session->top()->image("Image2").visible());
        test::click(*session->top(), "Repetir");
        session->settle();
        rt::Form& again = *session->top();
        QVERIFY(session->top<FreeFallExplanation>());
        QCOMPARE(scene(again),
                 "Image1 at 2160,360; shown: Image1 Picture1 Line1 Label1 Label2; running: Timer1 Timer2");
        session->advance(3300);
        QCOMPARE(scene(again), "Image1 at 2160,2820; shown: Image2 Picture1 Line1 Label1 Label2; running: ");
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
        openChain(depth);
        rt::Form* opener = session->top()->opener();
        QVERIFY(opener);
        for (int i = 0; i < 12; ++i) {
            session->advance(37 * i);
            test::click(*session->top(), "Repetir");
            session->settle();
            QCOMPARE(session->formCount(), depth + 1);
            QCOMPARE(session->top()->opener(), opener);
        }
        QCOMPARE(session->top()->name(), depth == 1 ? "Form10" : "Form12");
        test::click(*session->top(), "Volver");
        session->settle();
        QCOMPARE(session->formCount(), depth);
        QCOMPARE(session->top(), opener);
        QVERIFY(opener->takesInput());
    }

    // Form10's storyboard goes on beneath Form12; coming back finds it finished.
    void motionGoesOnUnderFreeFall() {
        rt::Form& motion = openChain(1);
        session->advance(1000);
        test::click(motion, "Caida libre");
        session->settle();
        rt::Form& fall = *session->top();
        QVERIFY(session->top<FreeFallExplanation>());
        QCOMPARE(fall.opener(), &motion);
        QVERIFY(!motion.takesInput());

        session->advance(2000);
        QCOMPARE(scene(motion), "i1 at 3913,1320; shown: s2 i1 Line1 Label3 Label7; running: t3 t4 t5 t6");
        session->advance(13000);
        QCOMPARE(scene(motion), "i1 at 7539,1320; shown: i1 Line1 Label3 Label7; running: ");
        QCOMPARE(scene(fall), "Image1 at 2160,2820; shown: Image2 Picture1 Line1 Label1 Label2; running: ");

        test::click(fall, "Volver");
        session->settle();
        QCOMPARE(session->top(), &motion);
        QVERIFY(motion.takesInput());
        QCOMPARE(scene(motion), "i1 at 7539,1320; shown: i1 Line1 Label3 Label7; running: ");
    }
};

QTEST_MAIN(TestMotionExplanations)
#include "tst_motion_explanations.moc"
