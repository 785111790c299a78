// SPDX-License-Identifier: GPL-3.0-or-later
// What the forms teach, read as a student reads it on the screen: the sentences, captions,
// units and picture descriptions, each against its full text as a physics teacher writes it
// (accents, "la Tierra", unit symbols), leading blanks and double blanks included.
#include "calculators/gravitation_calculator.h"
#include "calculators/heat_calculator.h"
#include "calculators/motion_calculator.h"
#include "calculators/pressure_calculator.h"
#include "calculators/unit_converter.h"
#include "calculators/velocity_calculator.h"
#include "calculators/weight_calculator.h"
#include "explanations/charges_in_space.h"
#include "explanations/free_fall_explanation.h"
#include "explanations/gravitation_visualisation.h"
#include "explanations/motion_explanation.h"
#include "explanations/velocity_example.h"
#include "explanations/weight_explanation.h"
#include "support/session.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

using Show = std::function<rt::Form&(test::Session&)>;

// Each form, shown above a stand-in opener as the program shows it.
template <class F> Show above() {
    return [](test::Session& session) -> rt::Form& {
        session.open<test::Opener<F>>().press();
        return *session.top();
    };
}

const std::map<QString, Show>& forms() {
    static const std::map<QString, Show> all = {
        {"Form2", above<PressureCalculator>()},
        {"Form3", above<WeightCalculator>()},
        {"Form5", above<UnitConverter>()},
        {"Form6", above<HeatCalculator>()},
        {"Form8", above<MotionCalculator>()},
        {"Form10", above<MotionExplanation>()},
        {"Form11", above<WeightExplanation>()},
        {"Form12", above<FreeFallExplanation>()},
        {"Form13", above<VelocityCalculator>()},
        {"Form15", above<ChargesInSpace>()},
        {"Form16", above<VelocityExample>()},
        {"Form21", above<GravitationCalculator>()},
        {"Form22", above<GravitationVisualisation>()},
    };
    return all;
}

// What the screen shows of a control: a label's text, a button's or check box's caption, a
// frame's title; of a picture, what a screen reader says of it. An empty name: the window's
// title. A null string when there is no such control.
QString shown(const rt::Form& form, const QString& name) {
    if (name.isEmpty())
        return form.window()->windowTitle();
    const rt::Control* control = form.control(name);
    if (!control)
        return {};
    QWidget* widget = control->widget();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    return test::accessibleName(widget);
}

} // namespace

class TaughtTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void texts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control"); // empty: the window's title
        QTest::addColumn<QString>("text");
        auto row = [](const char* form, const char* control, const QString& text) {
            QTest::addRow("%s %s", form, *control ? control : "title")
                << QString(form) << QString(control) << text;
        };

        // Weight: the Earth is "la Tierra"; kilograms are "kg".
        row("Form3", "Label4",
            u"      El Peso es la fuerza con la cual la Tierra atrae a un cuerpo que está situado sobre su "
            "superficie."_s);
        row("Form3", "Label2", u"kg"_s);

        // Velocity: the displacement divided by the time it took.
        row("Form13", "Label1",
            u"        La velocidad media entre dos instantes dados  es el desplazamiento realizado por el "
            "móvil entre dichos instantes dividido por el tiempo"_s);

        // Pressure: the units beside the force, the surface and the pressure.
        row("Form2", "Label5", u"N"_s);
        row("Form2", "Label6", u"m²"_s);
        row("Form2", "Label7", u"Pa"_s);

        // Gravitation only attracts, and masses have no sign.
        row("Form21", "Label4",
            u"         La fuerza de atracción ejercida por una masa puntual sobre otra es directamente "
            "proporcional al valor de cada una de ellas y es inversamente proporcional  al cuadrado de la "
            "distancia que las separa."_s);
        row("Form21", "Label6", u"kg"_s);
        row("Form21", "Label7", u"kg"_s);
        row("Form22", "Label6",
            u"En la animación podemos ver un ejemplo de fuerza de atracción entre dos masas:"_s);

        // Heat: an energy in joules; the specific heat in J over kg °C.
        row("Form6", "Label11", u"J"_s);
        row("Form6", "Label8", u"kg"_s);
        row("Form6", "Label1", u"   J"_s);
        row("Form6", "Label7", u"kg °C"_s);
        row("Form6", "Label4", u"Energía cedida o captada por un cuerpo"_s);

        // Accelerated motion: a time frame, a constant acceleration, the formula of the position.
        row("Form8", "", u"Movimiento rectilíneo y uniformemente acelerado"_s);
        row("Form8", "Frame2", u"Incremento de tiempo  (Δt)"_s);
        row("Form8", "Check1", u"Caída libre"_s);
        row("Form8", "Label8", u"km"_s);
        row("Form8", "Label1",
            u"          Un movimiento es rectilíneo y uniformemente variado cuando avanza en línea recta y "
            "con una aceleración constante. "_s);
        row("Form8", "Image1",
            u"fórmula: x igual a x cero más v cero por incremento de t más un medio de a por incremento "
            "de t al cuadrado"_s);

        // The converter's unit symbols.
        row("Form5", "Label1", u"km/h"_s);
        row("Form5", "Label2", u"kp"_s);
        row("Form5", "Label4", u"°C"_s);

        // The motion explanation: it is the velocity that decreases, in a uniformly accelerated
        // motion.
        row("Form10", "", u"Explicación del movimiento rectilíneo y uniformemente variado"_s);
        row("Form10", "Frame1", u"Esquema de movimiento rectilíneo uniformemente variado"_s);
        row("Form10", "Command2", u"Caída libre"_s);
        row("Form10", "Label1",
            u"          En una aceleración de frenado, llamada deceleración, la aceleración es negativa, ya "
            "que la velocidad disminuye en vez de aumentar, y reduce la velocidad del móvil en vez de "
            "aumentarla. En la figura podemos observar algunos elementos que debemos tener en cuenta a la "
            "hora de estudiar un movimiento rectilíneo y uniformemente acelerado; faltaría el tiempo "
            "inicial y el tiempo final, que serían el tiempo que llevaría el móvil desplazándose antes de "
            "estudiar su movimiento, y el tiempo que transcurre desde que el movimiento del móvil comienza "
            "a ser estudiado."_s);

        // Free fall: the acceleration is due to the Earth's pull, not that pull itself.
        row("Form12", "", u"Explicación de la caída libre de los cuerpos"_s);
        row("Form12", "Label3",
            u"       En la caída libre de un cuerpo, también se aplican los mismos factores que en otro "
            "movimiento acelerado, con la salvedad de la aceleración, que es la misma y se le denomina "
            "gravedad, y es debida a la fuerza con la cual la Tierra atrae a sí todos los cuerpos situados "
            "en su superficie."_s);

        // The velocity example: the space covered over the time it took, with no stray ". ,".
        row("Form16", "Label1",
            u"           Podemos decir que la velocidad es el espacio que se recorre entre dos instantes "
            "dados dividido por el tiempo transcurrido, y en la figura se puede ver cómo la nube tiene una "
            "velocidad negativa porque se dirige en sentido izquierdo, sentido al cual se le adjudica por "
            "acuerdo velocidad negativa, dejándole velocidad positiva al movimiento hacia la derecha. Pero "
            "no hay que confundir la velocidad con la Rapidez, la Rapidez es el valor absoluto de la "
            "velocidad, y en la figura el coche y la nube poseen una Rapidez de 25 m/s, mientras que su "
            "velocidad es inversa."_s);

        // The weight page: g is an acceleration, 9,8 m/s², so 9,8 N on each kilogram.
        row("Form11", "Label1",
            u"          En la figura se puede observar cómo la Tierra ejerce sobre nosotros y todos los "
            "cuerpos que estén dentro de su atmósfera una fuerza hacia abajo, debida a la gravedad (g), "
            "cuyo valor es 9,8 m/s² (9,8 N por cada kilogramo)."_s);
        row("Form11", "Label2", u"masa = 2000 kg"_s);
        row("Form11", "Label3", u"g = 9,8 m/s²"_s);
        row("Form11", "Label4", u"P = 19600 N"_s);

        // Charges in space: "la misma carga".
        row("Form15", "Label1",
            u"En el esquema que acabas de observar, puedes ver el efecto que conlleva a que varias cargas "
            "se rechacen entre ellas, como consecuencia de que tienen la misma carga (positiva)."_s);
    }
    void texts() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, text);
        const rt::Form& opened = forms().at(form)(*session);
        QCOMPARE(opened.name(), form);
        QCOMPARE(shown(opened, control), text);
    }
};

QTEST_MAIN(TaughtTexts)
#include "tst_taught_texts.moc"
