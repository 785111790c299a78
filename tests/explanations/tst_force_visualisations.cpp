// SPDX-License-Identifier: GPL-3.0-or-later
// The force visualisations: Coulomb's repulsion (Form14), the charges in space (Form15) and
// the gravitational attraction (Form22), played on the manual clock under the program's
// classic pacing (Timer1 every 110 ms) and at exact Intervals.
#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "explanations/charges_in_space.h"
#include "explanations/coulomb_visualisation.h"
#include "explanations/gravitation_visualisation.h"
#include "support/session.h"

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>

using namespace kinetra;

namespace {

// The controls that the sketch at the end of each storyboard shows.
QStringList lines(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Line%1").arg(i);
    return names;
}
// The dashes of a line between the two force arrows, which the sketches at rest do without.
const QStringList dashes = {"Line3", "Line4", "Line5", "Line6"};
const QStringList coulombSketch = [] {
    QStringList names = lines(14) + QStringList{"Label1", "Label2", "Label3"};
    for (const QString& dash : dashes)
        names.removeOne(dash);
    return names;
}();
const QStringList spaceSketch = lines(12) + QStringList{"Label1"};
const QStringList gravitationSketch = coulombSketch;

// An arrow's tail and tip: the shaft's end where both strokes of its head meet is the tip.
std::pair<QPoint, QPoint> arrow(const rt::Form& form, const QString& shaft, const QString& head1,
                                const QString& head2) {
    auto ends = [&](const QString& name) {
        const auto& line = static_cast<const rt::Line&>(*form.control(name));
        return std::pair{QPoint(line.x1(), line.y1()), QPoint(line.x2(), line.y2())};
    };
    const auto [a, b] = ends(shaft);
    const auto [c, d] = ends(head1);
    const auto [e, f] = ends(head2);
    const bool atA = (a == c || a == d) && (a == e || a == f);
    return atA ? std::pair{b, a} : std::pair{a, b};
}

QRect place(const rt::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// Every control of the list is shown, or every one hidden.
bool allVisible(const rt::Form& form, const QStringList& names, bool visible) {
    for (const QString& name : names)
        if (form.control(name)->visible() != visible)
            return false;
    return true;
}

// Form15's pictures: design place and the corner each one flies to.
struct Flight {
    const char* name;
    int left, top, dx, dy;
};
constexpr Flight flights[] = {
    {"Image5", 2880, 2400, -1, -1}, {"Image1", 2520, 2400, -1, -1}, // Q1, upper left
    {"Image8", 3360, 2400, 1, -1},  {"Image2", 3840, 2400, 1, -1},  // Q2, upper right
    {"Image7", 2880, 2880, -1, 1},  {"Image3", 2520, 3000, -1, 1},  // Q3, lower left
    {"Image6", 3360, 2880, 1, 1},   {"Image4", 3840, 2880, 1, 1},   // Q4, lower right
};

enum class Scene { Coulomb, Space, Gravitation };

} // namespace

Q_DECLARE_METATYPE(Scene)

class ForceVisualisations : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // Each scene opened from the form that opens it in the program; null when it did not open.
    rt::Form* openFromOpener(Scene scene) {
        bool pressed = false;
        switch (scene) {
        case Scene::Coulomb:
            pressed =
                test::click(session->open<CoulombCalculator>(), "Visualización de la ley de Coulomb"); // "?"
            break;
        case Scene::Space:
            pressed = test::click(session->open<CoulombVisualisation>(), "Más");
            break;
        case Scene::Gravitation:
            pressed = test::click(session->open<GravitationCalculator>(),
                                  "Visualización de la ley de Newton"); // "?"
            break;
        }
        return pressed ? session->top() : nullptr;
    }
    static QString sceneName(Scene scene) {
        return scene == Scene::Coulomb ? "Form14" : scene == Scene::Space ? "Form15" : "Form22";
    }
    // When the sketch appears: Timer2's first tick.
    static int storyLength(Scene scene, rt::Pacing pacing = rt::Pacing::Classic) {
        if (pacing == rt::Pacing::Exact)
            return scene == Scene::Coulomb ? 3000 : scene == Scene::Space ? 3500 : 4500;
        return scene == Scene::Coulomb ? 3025 : scene == Scene::Space ? 3520 : 4510;
    }
    static const QStringList& sketch(Scene scene) {
        return scene == Scene::Coulomb ? coulombSketch
               : scene == Scene::Space ? spaceSketch
                                       : gravitationSketch;
    }
    static void addScenes() {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("Form14") << Scene::Coulomb;
        QTest::newRow("Form15") << Scene::Space;
        QTest::newRow("Form22") << Scene::Gravitation;
    }
    static void addScenesAndPacings() {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<rt::Pacing>("pacing");
        for (auto [pacing, name] :
             {std::pair{rt::Pacing::Classic, "classic"}, {rt::Pacing::Exact, "exact"}}) {
            QTest::addRow("Form14, %s", name) << Scene::Coulomb << pacing;
            QTest::addRow("Form15, %s", name) << Scene::Space << pacing;
            QTest::addRow("Form22, %s", name) << Scene::Gravitation << pacing;
        }
    }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // Classic: 27 steps (110 to 2970 ms), the sketch at 3025 ms; the charges rest at 900 and
    // 4860, the ends of the distance line at their inner edges. Exact: 37 steps.
    void coulombStoryboard_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("left");  // Image2, the left charge
        QTest::addColumn<int>("right"); // Image1, the right charge
        QTest::addColumn<int>("q");     // Label5, "Q"
        QTest::addColumn<int>("q2");    // Label4, "Q'"
        QTest::addColumn<bool>("sketched");
        const auto classic = rt::Pacing::Classic;
        QTest::newRow("classic: al abrir") << classic << 0 << 2520 << 3240 << 2400 << 3600 << false;
        QTest::newRow("classic: antes del primer paso")
            << classic << 109 << 2520 << 3240 << 2400 << 3600 << false;
        QTest::newRow("classic: primer paso") << classic << 110 << 2460 << 3300 << 2340 << 3660 << false;
        QTest::newRow("classic: último paso, 27") << classic << 2970 << 900 << 4860 << 780 << 5220 << false;
        QTest::newRow("classic: justo antes del esquema")
            << classic << 3024 << 900 << 4860 << 780 << 5220 << false;
        QTest::newRow("classic: esquema") << classic << 3025 << 900 << 4860 << 780 << 5220 << true;
        QTest::newRow("classic: mucho después") << classic << 60000 << 900 << 4860 << 780 << 5220 << true;
        const auto exact = rt::Pacing::Exact;
        QTest::newRow("exact: al abrir") << exact << 0 << 2520 << 3240 << 2400 << 3600 << false;
        QTest::newRow("exact: antes del primer paso") << exact << 79 << 2520 << 3240 << 2400 << 3600 << false;
        QTest::newRow("exact: primer paso") << exact << 80 << 2460 << 3300 << 2340 << 3660 << false;
        QTest::newRow("exact: último paso, 37") << exact << 2960 << 300 << 5460 << 180 << 5820 << false;
        QTest::newRow("exact: justo antes del esquema")
            << exact << 2999 << 300 << 5460 << 180 << 5820 << false;
        QTest::newRow("exact: esquema") << exact << 3000 << 300 << 5460 << 180 << 5820 << true;
        QTest::newRow("exact: mucho después") << exact << 60000 << 300 << 5460 << 180 << 5820 << true;
    }
    void coulombStoryboard() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, ms);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, q);
        QFETCH(int, q2);
        QFETCH(bool, sketched);
        session->setPacing(pacing);
        rt::Form& form = session->open<CoulombVisualisation>();
        session->advance(ms);
        QCOMPARE(form.image("Image2").left(), left);
        QCOMPARE(form.image("Image1").left(), right);
        QCOMPARE(form.label("Label5").left(), q);
        QCOMPARE(form.label("Label4").left(), q2);
        QCOMPARE(form.image("Image2").top(), 1320);
        QCOMPARE(form.label("Label4").top(), 1080);
        QVERIFY(allVisible(form, coulombSketch, sketched));
    }

    // At rest the distance line (1440 to 4800, with its end strokes out to 1320 and 4920)
    // reaches from the left charge's inner edge to the right one's.
    void coulombRestsAtTheDistanceLine() {
        rt::Form& form = session->open<CoulombVisualisation>();
        session->advance(3025);
        const rt::Control& left = form.image("Image2");
        const rt::Control& right = form.image("Image1");
        QVERIFY(left.left() + left.width() >= 1320 && left.left() + left.width() <= 1440);
        QVERIFY(right.left() >= 4800 && right.left() <= 4920);
    }

    // Classic: Timer1's 32nd tick and Timer2 are due together at 3520 ms; Timer2, declared
    // later, goes first: 31 steps of 60 twips on each axis. Exact: 46 steps.
    void spaceStoryboard_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("stepFirst");
        QTest::addColumn<int>("travel"); // on each axis
        QTest::addColumn<bool>("sketched");
        const auto classic = rt::Pacing::Classic;
        QTest::newRow("classic: al abrir") << classic << 0 << false << 0 << false;
        QTest::newRow("classic: primer paso") << classic << 110 << false << 60 << false;
        QTest::newRow("classic: a mitad") << classic << 1540 << false << 840 << false;
        QTest::newRow("classic: último paso, 31") << classic << 3410 << false << 1860 << false;
        QTest::newRow("classic: justo antes del esquema") << classic << 3519 << false << 1860 << false;
        QTest::newRow("classic: esquema") << classic << 3520 << false << 1860 << true;
        QTest::newRow("classic: empate, paso 32 primero") << classic << 3520 << true << 1920 << true;
        QTest::newRow("classic: mucho después") << classic << 60000 << false << 1860 << true;
        const auto exact = rt::Pacing::Exact;
        QTest::newRow("exact: al abrir") << exact << 0 << false << 0 << false;
        QTest::newRow("exact: primer paso") << exact << 75 << false << 60 << false;
        QTest::newRow("exact: a mitad") << exact << 1500 << false << 1200 << false;
        QTest::newRow("exact: último paso, 46") << exact << 3450 << false << 2760 << false;
        QTest::newRow("exact: justo antes del esquema") << exact << 3499 << false << 2760 << false;
        QTest::newRow("exact: esquema") << exact << 3500 << false << 2760 << true;
        QTest::newRow("exact: mucho después") << exact << 60000 << false << 2760 << true;
    }
    // Each charge flies with its name towards its corner, so the names stay beside them.
    void spaceStoryboard() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, ms);
        QFETCH(bool, stepFirst);
        QFETCH(int, travel);
        QFETCH(bool, sketched);
        session->setPacing(pacing);
        rt::Form& form = session->open<ChargesInSpace>();
        if (stepFirst)
            form.timer("Timer1").setTieRank(-1);
        session->advance(ms);
        for (const Flight& f : flights) {
            QCOMPARE(form.image(f.name).left(), f.left + f.dx * travel);
            QCOMPARE(form.image(f.name).top(), f.top + f.dy * travel);
        }
        QVERIFY(allVisible(form, spaceSketch, sketched));
    }

    // Classic pacing: each charge rests inside the form with its outer corner some 200 twips
    // from the head of its corner arrow (at 840 or 5880 across, 360 or 5400 down). At exact
    // Intervals the upper charges end mostly above the form, the lower ones below it.
    void spaceEnd_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<QList<QPoint>>("ends");
        QTest::newRow("classic") << rt::Pacing::Classic
                                 << QList<QPoint>{{1020, 540}, {5220, 540}, {1020, 4740}, {5220, 4740}};
        QTest::newRow("exact") << rt::Pacing::Exact
                               << QList<QPoint>{{120, -360}, {6120, -360}, {120, 5640}, {6120, 5640}};
    }
    void spaceEnd() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(QList<QPoint>, ends);
        session->setPacing(pacing);
        rt::Form& form = session->open<ChargesInSpace>();
        session->advance(storyLength(Scene::Space, pacing));
        int i = 0;
        for (const char* name : {"Image5", "Image8", "Image7", "Image6"}) {
            QCOMPARE(QPoint(form.image(name).left(), form.image(name).top()), ends[i++]);
        }
    }

    // Classic: Timer1's 41st tick and Timer2 are due together at 4510 ms; Timer2, declared
    // later, goes first: 40 steps, and the bodies stop just touching (3120 to 3600 and 3600 to
    // 4080), between the heads of the two force arrows (2760 and 4440). Exact: the 60th step
    // and Timer2 tie at 4500 ms, and the bodies have passed through each other.
    void gravitationStoryboard_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("sketchFirst"); // Timer2 wins the tie
        QTest::addColumn<int>("earth");        // Image2, M
        QTest::addColumn<int>("planet");       // Image1, M'
        QTest::addColumn<int>("m");            // Label5, "M"
        QTest::addColumn<int>("m2");           // Label4, "M'"
        QTest::addColumn<bool>("sketched");
        const auto classic = rt::Pacing::Classic;
        QTest::newRow("classic: al abrir") << classic << 0 << true << 720 << 6000 << 480 << 6480 << false;
        QTest::newRow("classic: primer paso")
            << classic << 110 << true << 780 << 5940 << 540 << 6420 << false;
        QTest::newRow("classic: se tocan, paso 40")
            << classic << 4400 << true << 3120 << 3600 << 2880 << 4080 << false;
        QTest::newRow("classic: justo antes")
            << classic << 4509 << true << 3120 << 3600 << 2880 << 4080 << false;
        QTest::newRow("classic: empate, esquema antes del paso 41")
            << classic << 4510 << true << 3120 << 3600 << 2880 << 4080 << true;
        QTest::newRow("classic: empate, paso 41 y luego esquema")
            << classic << 4510 << false << 3180 << 3540 << 2940 << 4020 << true;
        QTest::newRow("classic: mucho después")
            << classic << 60000 << true << 3120 << 3600 << 2880 << 4080 << true;
        const auto exact = rt::Pacing::Exact;
        for (bool first : {false, true}) {
            const char* tie = first ? "esquema primero" : "paso primero";
            QTest::addRow("exact: al abrir, %s", tie)
                << exact << 0 << first << 720 << 6000 << 480 << 6480 << false;
            QTest::addRow("exact: primer paso, %s", tie)
                << exact << 75 << first << 780 << 5940 << 540 << 6420 << false;
            QTest::addRow("exact: se tocan, %s", tie)
                << exact << 3000 << first << 3120 << 3600 << 2880 << 4080 << false;
            QTest::addRow("exact: paso 59, %s", tie)
                << exact << 4425 << first << 4260 << 2460 << 4020 << 2940 << false;
            QTest::addRow("exact: justo antes, %s", tie)
                << exact << 4499 << first << 4260 << 2460 << 4020 << 2940 << false;
        }
        QTest::newRow("exact: empate, paso 60 y luego esquema")
            << exact << 4500 << false << 4320 << 2400 << 4080 << 2880 << true;
        QTest::newRow("exact: empate, esquema antes del paso 60")
            << exact << 4500 << true << 4260 << 2460 << 4020 << 2940 << true;
        QTest::newRow("exact: mucho después, 60 pasos")
            << exact << 60000 << false << 4320 << 2400 << 4080 << 2880 << true;
        QTest::newRow("exact: mucho después, 59 pasos")
            << exact << 60000 << true << 4260 << 2460 << 4020 << 2940 << true;
    }
    void gravitationStoryboard() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(int, ms);
        QFETCH(bool, sketchFirst);
        QFETCH(int, earth);
        QFETCH(int, planet);
        QFETCH(int, m);
        QFETCH(int, m2);
        QFETCH(bool, sketched);
        session->setPacing(pacing);
        rt::Form& form = session->open<GravitationVisualisation>();
        if (!sketchFirst)
            form.timer("Timer1").setTieRank(-1);
        session->advance(ms);
        QCOMPARE(form.image("Image2").left(), earth);
        QCOMPARE(form.image("Image1").left(), planet);
        QCOMPARE(form.label("Label5").left(), m);
        QCOMPARE(form.label("Label4").left(), m2);
        QCOMPARE(form.image("Image1").top(), 1560);
        QVERIFY(allVisible(form, gravitationSketch, sketched));
    }

    // "Repetir" after the sketch puts the scene back in its design state and replays it; a
    // single "Volver" then returns to the opener, however often "Repetir" was pressed.
    void repeat_data() { addScenesAndPacings(); }
    void repeat() {
        QFETCH(Scene, scene);
        QFETCH(rt::Pacing, pacing);
        session->setPacing(pacing);
        rt::Form* opened = openFromOpener(scene);
        QVERIFY(opened);
        rt::Form& first = *opened;
        QCOMPARE(first.name(), sceneName(scene));
        rt::Form* opener = first.opener();
        QVERIFY(opener);
        const int forms = session->formCount();
        session->advance(storyLength(scene, pacing));
        QVERIFY(allVisible(first, sketch(scene), true));

        for (int i = 0; i < 3; ++i) {
            QVERIFY(test::click(*session->top(), "Repetir"));
            session->settle();
            QCOMPARE(session->formCount(), forms);
            rt::Form& again = *session->top();
            QCOMPARE(again.name(), sceneName(scene));
            QCOMPARE(again.opener(), opener);
            QVERIFY(allVisible(again, sketch(scene), false));
            for (const auto& c : again.controls())
                if (c->kind() == rt::ControlKind::Image || c->kind() == rt::ControlKind::Label) {
                    const auto row =
                        std::find_if(again.design().controls.begin(), again.design().controls.end(),
                                     [&](const rt::ControlDesign& d) { return d.name == c->name(); });
                    QCOMPARE(c->left(), row->left);
                    QCOMPARE(c->top(), row->top);
                }
            session->advance(storyLength(scene, pacing) - 1);
            QVERIFY(allVisible(again, sketch(scene), false));
            session->advance(1);
            QVERIFY(allVisible(again, sketch(scene), true));
        }
        QVERIFY(test::click(*session->top(), "Volver"));
        session->settle();
        QCOMPARE(session->top(), opener);
        QCOMPARE(session->formCount(), forms - 1);
    }

    // "Más" at 1 s: Form14 goes on beneath Form15 and has finished when the user comes back.
    void coulombGoesOnUnderSpace() {
        rt::Form& calculator = session->open<CoulombCalculator>();
        QVERIFY(test::click(calculator, "Visualización de la ley de Coulomb")); // the "?"
        rt::Form& coulomb = *session->top();
        session->advance(1000);
        QCOMPARE(coulomb.image("Image2").left(), 2520 - 9 * 60); // a step every 110 ms
        QVERIFY(test::click(coulomb, "Más"));
        rt::Form& space = *session->top();
        QCOMPARE(space.name(), QString("Form15"));
        QVERIFY(!coulomb.takesInput());

        session->advance(2500);
        QCOMPARE(coulomb.image("Image2").left(), 900);
        QCOMPARE(coulomb.image("Image1").left(), 4860);
        QVERIFY(allVisible(coulomb, coulombSketch, true));
        QVERIFY(allVisible(space, spaceSketch, false)); // 2500 ms into its own story

        QVERIFY(test::click(space, "Volver"));
        session->settle();
        QCOMPARE(session->top(), &coulomb);
        QVERIFY(coulomb.takesInput());
        QVERIFY(test::click(coulomb, "Volver"));
        session->settle();
        QCOMPARE(session->top(), &calculator);
    }

    // The sketches at rest, where the bodies stop under the program's pacing: the charges at
    // 900 and 4860 (465 x 420 at Top 1320), the masses touching, M from 3120 to 3600 and M'
    // from 3600 to 4080 (480 x 480 at Top 1560). Each force starts at its body, on it for a
    // charge and just under it for a mass, and its head points away from the other charge or
    // towards the other mass; no dash is shown.
    void forcesStartAtTheirBodies_data() {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QStringList>("arrowLines"); // shaft, head, head
        QTest::addColumn<QString>("body");
        QTest::addColumn<QPoint>("tail");
        QTest::addColumn<QPoint>("tip");
        const QStringList left = {"Line2", "Line9", "Line10"}, right = {"Line1", "Line7", "Line8"};
        QTest::newRow("Form14, F on Q, to the left")
            << Scene::Coulomb << left << "Image2" << QPoint(1140, 1560) << QPoint(240, 1560);
        QTest::newRow("Form14, F' on Q', to the right")
            << Scene::Coulomb << right << "Image1" << QPoint(5100, 1560) << QPoint(6000, 1560);
        QTest::newRow("Form22, F on M, to the right, under it")
            << Scene::Gravitation << left << "Image2" << QPoint(3120, 2190) << QPoint(3540, 2190);
        QTest::newRow("Form22, F' on M', to the left, under it")
            << Scene::Gravitation << right << "Image1" << QPoint(4080, 2190) << QPoint(3660, 2190);
    }
    void forcesStartAtTheirBodies() {
        QFETCH(Scene, scene);
        QFETCH(QStringList, arrowLines);
        QFETCH(QString, body);
        QFETCH(QPoint, tail);
        QFETCH(QPoint, tip);
        rt::Form* opened = openFromOpener(scene);
        QVERIFY(opened);
        rt::Form& form = *opened;
        session->advance(storyLength(scene));
        QVERIFY(allVisible(form, sketch(scene), true));
        QVERIFY(allVisible(form, dashes, false));
        const auto [from, to] = arrow(form, arrowLines[0], arrowLines[1], arrowLines[2]);
        QCOMPARE(from, tail);
        QCOMPARE(to, tip);
        const QRect mine = place(form.image(body));
        const QRect other = place(form.image(body == "Image1" ? "Image2" : "Image1"));
        // On its body, or for a mass less than half its height below it.
        QVERIFY(from.x() >= mine.left() && from.x() <= mine.left() + mine.width());
        QVERIFY(from.y() >= mine.top() && from.y() < mine.top() + mine.height() * 3 / 2);
        // The head clear of the other body, on its side for attraction, away from it for repulsion.
        const int towards = other.center().x() > mine.center().x() ? 1 : -1;
        const int pointing = to.x() > from.x() ? 1 : -1;
        QCOMPARE(pointing, scene == Scene::Gravitation ? towards : -towards);
        QVERIFY(!other.adjusted(-1, -1, 1, 1).contains(to));
    }

    // At rest the distance d of the two masses runs from M's centre (3360) to the centre of M'
    // (3840), above them (Top 1560), with a stroke down into each picture at its centre and the
    // "d" over the middle, where they touch.
    void gravitationDistanceFromCentreToCentre() {
        rt::Form* opened = openFromOpener(Scene::Gravitation);
        QVERIFY(opened);
        rt::Form& form = *opened;
        session->advance(storyLength(Scene::Gravitation));
        const QRect m = place(form.image("Image2")), m2 = place(form.image("Image1"));
        QCOMPARE(m.center().x() + 1, 3360); // QRect's centre rounds down
        QCOMPARE(m2.center().x() + 1, 3840);
        auto line = [&](const char* name) {
            const auto& l = static_cast<const rt::Line&>(*form.control(name));
            return QLine(l.x1(), l.y1(), l.x2(), l.y2());
        };
        QCOMPARE(line("Line11"), QLine(3360, 1440, 3600, 1440));
        QCOMPARE(line("Line12"), QLine(3600, 1440, 3840, 1440));
        QCOMPARE(line("Line14"), QLine(3360, 1620, 3360, 1440));
        QCOMPARE(line("Line13"), QLine(3840, 1620, 3840, 1440));
        QVERIFY(m.top() > 1440 && m.top() < 1620 && m2.top() > 1440 && m2.top() < 1620);
        const rt::Control& d = form.label("Label3");
        QVERIFY(d.visible());
        QVERIFY(qAbs(d.left() + d.width() / 2 - 3600) <= 30);
        QVERIFY(d.top() + d.height() <= 1440);
    }

    // No close box: only the forms' own buttons close them.
    void noCloseBox_data() { addScenes(); }
    void noCloseBox() {
        QFETCH(Scene, scene);
        rt::Form* opened = openFromOpener(scene);
        QVERIFY(opened);
        rt::Form& form = *opened;
        QVERIFY(!form.design().controlBox);
        QVERIFY(!(form.window()->windowFlags() & Qt::WindowCloseButtonHint));
    }
};

QTEST_MAIN(ForceVisualisations)
#include "tst_force_visualisations.moc"
