// SPDX-License-Identifier: GPL-3.0-or-later
// The force visualisations: Coulomb's repulsion (Form14), the charges in space (Form15) and
// the gravitational attraction (Form22), played on the manual clock.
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

using namespace kinetra;

namespace {

// The controls that the sketch at the end of each storyboard shows.
QStringList lines(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Line%1").arg(i);
    return names;
}
const QStringList coulombSketch = lines(14) + QStringList{"Label1", "Label2", "Label3"};
const QStringList spaceSketch = lines(12) + QStringList{"Label1"};
const QStringList gravitationSketch = coulombSketch;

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

    // Each scene opened from the form that opens it in the program.
    rt::Form& openFromOpener(Scene scene) {
        switch (scene) {
        case Scene::Coulomb:
            test::click(session->open<CoulombCalculator>(), "Visualización de la ley de Coulomb"); // "?"
            break;
        case Scene::Space:
            test::click(session->open<CoulombVisualisation>(), "Más");
            break;
        case Scene::Gravitation:
            test::click(session->open<GravitationCalculator>(), "Visualización de la Ley de Newton"); // "?"
            break;
        }
        return *session->top();
    }
    static QString sceneName(Scene scene) {
        return scene == Scene::Coulomb ? "Form14" : scene == Scene::Space ? "Form15" : "Form22";
    }
    static int storyLength(Scene scene) {
        return scene == Scene::Coulomb ? 3000 : scene == Scene::Space ? 3500 : 4500;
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

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void coulombStoryboard_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("left");  // Image2, the left charge
        QTest::addColumn<int>("right"); // Image1, the right charge
        QTest::addColumn<int>("q");     // Label5, "Q"
        QTest::addColumn<int>("q2");    // Label4, "Q'"
        QTest::addColumn<bool>("sketched");
        QTest::newRow("al abrir") << 0 << 2520 << 3240 << 2400 << 3600 << false;
        QTest::newRow("antes del primer paso") << 79 << 2520 << 3240 << 2400 << 3600 << false;
        QTest::newRow("primer paso") << 80 << 2460 << 3300 << 2340 << 3660 << false;
        QTest::newRow("último paso") << 2960 << 300 << 5460 << 180 << 5820 << false;
        QTest::newRow("justo antes del esquema") << 2999 << 300 << 5460 << 180 << 5820 << false;
        QTest::newRow("esquema") << 3000 << 300 << 5460 << 180 << 5820 << true;
        QTest::newRow("mucho después") << 60000 << 300 << 5460 << 180 << 5820 << true;
    }
    void coulombStoryboard() {
        QFETCH(int, ms);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, q);
        QFETCH(int, q2);
        QFETCH(bool, sketched);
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

    void spaceStoryboard_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("travel"); // on each axis
        QTest::addColumn<bool>("sketched");
        QTest::newRow("al abrir") << 0 << 0 << false;
        QTest::newRow("primer paso") << 75 << 60 << false;
        QTest::newRow("a mitad") << 1500 << 1200 << false;
        QTest::newRow("último paso") << 3450 << 2760 << false;
        QTest::newRow("justo antes del esquema") << 3499 << 2760 << false;
        QTest::newRow("esquema") << 3500 << 2760 << true;
        QTest::newRow("mucho después") << 60000 << 2760 << true;
    }
    // Each charge flies with its name towards its corner, so the names stay beside them.
    void spaceStoryboard() {
        QFETCH(int, ms);
        QFETCH(int, travel);
        QFETCH(bool, sketched);
        rt::Form& form = session->open<ChargesInSpace>();
        session->advance(ms);
        for (const Flight& f : flights) {
            QCOMPARE(form.image(f.name).left(), f.left + f.dx * travel);
            QCOMPARE(form.image(f.name).top(), f.top + f.dy * travel);
        }
        QVERIFY(allVisible(form, spaceSketch, sketched));
    }

    // The upper charges end mostly above the form, the lower ones below it.
    void spaceEnd() {
        rt::Form& form = session->open<ChargesInSpace>();
        session->advance(3500);
        const QList<QPoint> ends{{120, -360}, {6120, -360}, {120, 5640}, {6120, 5640}};
        int i = 0;
        for (const char* name : {"Image5", "Image8", "Image7", "Image6"}) {
            QCOMPARE(QPoint(form.image(name).left(), form.image(name).top()), ends[i++]);
        }
    }

    void gravitationStoryboard_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("sketchFirst"); // Timer2 wins the tie at 4500 ms
        QTest::addColumn<int>("earth");        // Image2, M
        QTest::addColumn<int>("planet");       // Image1, M'
        QTest::addColumn<int>("m");            // Label5, "M"
        QTest::addColumn<int>("m2");           // Label4, "M'"
        QTest::addColumn<bool>("sketched");
        for (bool first : {false, true}) {
            const char* tie = first ? "esquema primero" : "paso primero";
            QTest::addRow("al abrir, %s", tie) << 0 << first << 720 << 6000 << 480 << 6480 << false;
            QTest::addRow("primer paso, %s", tie) << 75 << first << 780 << 5940 << 540 << 6420 << false;
            QTest::addRow("se tocan, %s", tie) << 3000 << first << 3120 << 3600 << 2880 << 4080 << false;
            QTest::addRow("paso 59, %s", tie) << 4425 << first << 4260 << 2460 << 4020 << 2940 << false;
            QTest::addRow("justo antes, %s", tie) << 4499 << first << 4260 << 2460 << 4020 << 2940 << false;
        }
        QTest::newRow("empate: paso 60 y luego esquema")
            << 4500 << false << 4320 << 2400 << 4080 << 2880 << true;
        QTest::newRow("empate: esquema antes del paso 60")
            << 4500 << true << 4260 << 2460 << 4020 << 2940 << true;
        QTest::newRow("mucho después, 60 pasos") << 60000 << false << 4320 << 2400 << 4080 << 2880 << true;
        QTest::newRow("mucho después, 59 pasos") << 60000 << true << 4260 << 2460 << 4020 << 2940 << true;
    }
    // The bodies touch at 3000 ms, pass through each other and have swapped sides by 4500 ms.
    void gravitationStoryboard() {
        QFETCH(int, ms);
        QFETCH(bool, sketchFirst);
        QFETCH(int, earth);
        QFETCH(int, planet);
        QFETCH(int, m);
        QFETCH(int, m2);
        QFETCH(bool, sketched);
        rt::Form& form = session->open<GravitationVisualisation>();
        if (sketchFirst)
            form.timer("Timer2").setTieRank(-1);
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
    void repeat_data() { addScenes(); }
    void repeat() {
        QFETCH(Scene, scene);
        rt::Form& first = openFromOpener(scene);
        QCOMPARE(first.name(), sceneName(scene));
        rt::Form* opener = first.opener();
        QVERIFY(opener);
        const int forms = session->formCount();
        session->advance(storyLength(scene));
        QVERIFY(allVisible(first, sketch(scene), true));

        for (int i = 0; i < 3; ++i) {
            test::click(*session->top(), "Repetir");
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
            session->advance(storyLength(scene) - 1);
            QVERIFY(allVisible(again, sketch(scene), false));
            session->advance(1);
            QVERIFY(allVisible(again, sketch(scene), true));
        }
        test::click(*session->top(), "Volver");
        session->settle();
        QCOMPARE(session->top(), opener);
        QCOMPARE(session->formCount(), forms - 1);
    }

    // "Más" at 1 s: Form14 goes on beneath Form15 and has finished when the user comes back.
    void coulombGoesOnUnderSpace() {
        rt::Form& calculator = session->open<CoulombCalculator>();
        test::click(calculator, "Visualización de la ley de Coulomb"); // the "?"
        rt::Form& coulomb = *session->top();
        session->advance(1000);
        QCOMPARE(coulomb.image("Image2").left(), 2520 - 12 * 60);
        test::click(coulomb, "Más");
        rt::Form& space = *session->top();
        QCOMPARE(space.name(), QString("Form15"));
        QVERIFY(!coulomb.takesInput());

        session->advance(2500);
        QCOMPARE(coulomb.image("Image2").left(), 300);
        QCOMPARE(coulomb.image("Image1").left(), 5460);
        QVERIFY(allVisible(coulomb, coulombSketch, true));
        QVERIFY(allVisible(space, spaceSketch, false)); // 2500 ms into its own story

        test::click(space, "Volver");
        session->settle();
        QCOMPARE(session->top(), &coulomb);
        QVERIFY(coulomb.takesInput());
        test::click(coulomb, "Volver");
        session->settle();
        QCOMPARE(session->top(), &calculator);
    }

    // No close box: only the forms' own buttons close them.
    void noCloseBox_data() { addScenes(); }
    void noCloseBox() {
        QFETCH(Scene, scene);
        rt::Form& form = openFromOpener(scene);
        QVERIFY(!form.design().controlBox);
        QVERIFY(!(form.window()->windowFlags() & Qt::WindowCloseButtonHint));
    }
};

QTEST_MAIN(ForceVisualisations)
#include "tst_force_visualisations.moc"
