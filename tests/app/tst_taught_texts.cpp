// SPDX-License-Identifier: GPL-3.0-or-later
// What the forms teach, read as a student reads it on the screen: the sentences, captions,
// units and picture descriptions, each against its full text as a physics teacher writes it
// (accents, "la Tierra", unit symbols), leading blanks and double blanks included.
#include "app/main_window.h"
#include "app/splash.h"
#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "calculators/heat_calculator.h"
#include "calculators/heat_factors_page.h"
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
#include "pages/about_page.h"
#include "pages/help_page.h"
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
        {"Form23", [](test::Session& session) -> rt::Form& { return session.start<Splash>(); }},
        {"Form1", above<MainWindow>()},
        {"Form2", above<PressureCalculator>()},
        {"Form3", above<WeightCalculator>()},
        {"Form4", above<CoulombCalculator>()},
        {"Form5", above<UnitConverter>()},
        {"Form6", above<HeatCalculator>()},
        {"Form7", above<HeatFactorsPage>()},
        {"Form8", above<MotionCalculator>()},
        {"Form10", above<MotionExplanation>()},
        {"Form11", above<WeightExplanation>()},
        {"Form12", above<FreeFallExplanation>()},
        {"Form13", above<VelocityCalculator>()},
        {"Form15", above<ChargesInSpace>()},
        {"Form16", above<VelocityExample>()},
        {"Form21", above<GravitationCalculator>()},
        {"Form22", above<GravitationVisualisation>()},
        {"Form18", above<AboutPage>()},
        {"Form25", above<HelpPage>()},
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

        // The splash names no platform: the same program runs on several.
        row("Form23", "Label2", u"Física elemental"_s);
        // The main window: the abbreviation ends with its point; single blanks between words.
        row("Form1", "Command5", u"&M.R.U.A."_s);
        row("Form1", "Command7", u"Ley de &Newton"_s);

        // Weight: the Earth is "la Tierra"; kilograms are "kg".
        row("Form3", "Label4",
            u"      El peso es la fuerza con la cual la Tierra atrae a un cuerpo que está situado sobre su "
            "superficie."_s);
        row("Form3", "Label2", u"kg"_s);

        // Velocity: the form computes the velocity reached with a constant acceleration.
        row("Form13", "Label1",
            u"        En un movimiento uniformemente acelerado, la velocidad final es la velocidad inicial "
            "más la aceleración por el tiempo transcurrido."_s);
        row("Form13", "Label2", u"V₀:"_s);

        // Pressure: the perpendicular force on each unit of surface; the units beside the force,
        // the surface and the pressure.
        row("Form2", "Label4",
            u"         La presión es la fuerza (perpendicular) ejercida sobre cada unidad de superficie."_s);
        row("Form2", "Label3", u"Presión"_s);
        row("Form2", "Image1", u"Fórmula. P igual a F dividido entre S"_s);
        row("Form2", "Label5", u"N"_s);
        row("Form2", "Label6", u"m²"_s);
        row("Form2", "Label7", u"Pa"_s);

        // Coulomb: an ordinal, then the noun in lower case.
        row("Form4", "Label1", u"1.ª carga"_s);
        row("Form4", "Label2", u"2.ª carga"_s);
        row("Form4", "Label4",
            u"         La fuerza de atracción o de repulsión ejercida por una carga puntual sobre otra es "
            "directamente proporcional al valor de cada una de ellas y es inversamente proporcional al "
            "cuadrado de la distancia que las separa."_s);

        // Gravitation only attracts, and masses have no sign; m and m' as in the formula.
        row("Form21", "Label1", u"1.ª masa"_s);
        row("Form21", "Label2", u"2.ª masa"_s);
        row("Form21", "Label4",
            u"         La fuerza de atracción ejercida por una masa puntual sobre otra es directamente "
            "proporcional al valor de cada una de ellas y es inversamente proporcional al cuadrado de la "
            "distancia que las separa."_s);
        row("Form21", "Label6", u"kg"_s);
        row("Form21", "Label7", u"kg"_s);
        row("Form22", "", u"Visualización de la ley de Newton"_s);
        row("Form22", "Label6",
            u"En la animación podemos ver un ejemplo de fuerza de atracción entre dos masas:"_s);
        row("Form22", "Label5", u"m"_s);
        row("Form22", "Label4", u"m'"_s);
        row("Form22", "Label7",
            u"         La fuerza de atracción de la figura es directamente proporcional al producto de las "
            "masas (m y m'), e inversamente proporcional al cuadrado de la distancia que las separa (d)."_s);

        // Heat: an energy in joules; the specific heat in J over kg °C.
        row("Form6", "Label11", u"J"_s);
        row("Form6", "Label8", u"kg"_s);
        row("Form6", "Label1", u"   J"_s);
        row("Form6", "Label7", u"kg °C"_s);
        row("Form6", "Label4", u"Energía cedida o captada por un cuerpo"_s);
        // The heating time counts only with a heater of constant power.
        row("Form7", "Label7",
            u"1 -  Con un calefactor de potencia constante, la cantidad de energía transferida en forma de "
            "calor es directamente proporcional al tiempo de calentamiento."_s);

        // Accelerated motion: a time frame, a constant acceleration, the formula of the position,
        // and which way X grows in free fall.
        row("Form8", "", u"Movimiento rectilíneo y uniformemente acelerado"_s);
        row("Form8", "Frame2", u"Incremento de tiempo (Δt)"_s);
        row("Form8", "Check1", u"Caída libre"_s);
        row("Form8", "Label8", u"km"_s);
        row("Form8", "Label1",
            u"          Un movimiento es rectilíneo y uniformemente variado cuando avanza en línea recta y "
            "con una aceleración constante. En caída libre, X crece hacia abajo."_s);
        row("Form8", "Image1",
            u"fórmula, X igual a X cero más V cero por incremento de t más un medio de a por incremento "
            "de t al cuadrado"_s);

        // The converter's unit symbols.
        row("Form5", "Label1", u"km/h"_s);
        row("Form5", "Label2", u"kp"_s);
        row("Form5", "Label4", u"°C"_s);

        // The motion explanation: the braking acceleration reduces the velocity; the two times are
        // the clock's readings at the ends of the interval studied.
        row("Form10", "", u"Explicación del movimiento rectilíneo y uniformemente variado"_s);
        row("Form10", "Frame1", u"Esquema de movimiento rectilíneo uniformemente variado"_s);
        row("Form10", "Command2", u"Caída libre"_s);
        row("Form10", "Label1",
            u"          En una aceleración de frenado, llamada deceleración, la aceleración es negativa, ya "
            "que reduce la velocidad del móvil en vez de aumentarla. En la figura podemos observar algunos "
            "elementos que debemos tener en cuenta a la hora de estudiar un movimiento rectilíneo y "
            "uniformemente acelerado; faltarían el tiempo inicial (t₀) y el tiempo final (t), que son las "
            "lecturas del reloj en los instantes en que empieza y termina el intervalo estudiado: el tiempo "
            "transcurrido es Δt = t − t₀."_s);
        row("Form10", "Label7", u"Aceleración (negativa)"_s);
        row("Form10", "Label2", u"X₀"_s);
        row("Form10", "Label5", u"Inicio del trayecto"_s);
        row("Form10", "Label6", u"Fin del trayecto"_s);

        // Free fall: the acceleration of gravity is due to the Earth's pull on the bodies near its
        // surface, not that pull itself; X grows downwards, and is no height.
        row("Form12", "", u"Explicación de la caída libre de los cuerpos"_s);
        row("Form12", "Label3",
            u"       En la caída libre de un cuerpo se aplican los mismos factores que en otro movimiento "
            "acelerado, con la salvedad de la aceleración, que es la misma para todos los cuerpos, se llama "
            "aceleración de la gravedad y es debida a la fuerza con la que la Tierra atrae a los cuerpos "
            "situados cerca de su superficie. Aquí X crece hacia abajo, desde el punto de partida."_s);
        row("Form12", "Label1", u"X"_s);

        // The velocity example: the displacement over the time it took; the speed is its absolute
        // value, and the two velocities are opposite.
        row("Form16", "Label1",
            u"           Podemos decir que la velocidad es el desplazamiento entre dos instantes dados "
            "dividido por el tiempo transcurrido, y en la figura se puede ver cómo la nube tiene una "
            "velocidad negativa porque se dirige hacia la izquierda, sentido al cual se le adjudica por "
            "convenio velocidad negativa, dejándole velocidad positiva al movimiento hacia la derecha. Pero "
            "no hay que confundir la velocidad con la rapidez: la rapidez es el valor absoluto de la "
            "velocidad, y en la figura el coche y la nube poseen una rapidez de 25 m/s, mientras que sus "
            "velocidades son opuestas."_s);

        // The weight page: gravity pulls the bodies near the surface (the Moon too, farther out); g
        // is an acceleration, 9,8 m/s², so 9,8 N on each kilogram.
        row("Form11", "Label1",
            u"          En la figura se puede observar cómo la Tierra ejerce sobre nosotros y todos los "
            "cuerpos que estén cerca de su superficie una fuerza hacia abajo, debida a la gravedad (g), "
            "cuyo valor es 9,8 m/s² (9,8 N por cada kilogramo)."_s);
        row("Form11", "Label2", u"masa = 2000 kg"_s);
        row("Form11", "Label3", u"g = 9,8 m/s²"_s);
        row("Form11", "Label4", u"P = 19600 N"_s);

        // Charges in space: charges of the same sign repel each other.
        row("Form15", "Label1",
            u"En el esquema que acabas de observar, puedes ver el efecto por el que varias cargas se repelen "
            "entre ellas, como consecuencia de que son cargas del mismo signo (positivo)."_s);

        // The pages: a sentence ends with its full stop; the units of the Sistema Internacional de
        // Unidades; how a number is written.
        row("Form25", "", u"Ayuda general"_s);
        row("Form25", "Label1",
            u"        Este botón está presente en todas las fórmulas y es el encargado de borrar todos los "
            "datos de los elementos de la fórmula que el usuario puede introducir."_s);
        row("Form25", "Label3",
            u"        Los números se escriben con coma decimal (la tecla \".\" también escribe la coma) y "
            u"sin "
            "separar los miles: al teclear 1.000 se escribe 1,000, que es 1, no mil. Los resultados muy "
            "grandes o muy pequeños se muestran como en la figura: \"n\" es un número y \"E+y\" indica que "
            "está multiplicado por 10 elevado a \"y\" (con el signo que se indique). Por ejemplo, 2345E+12 "
            "es 2345 multiplicado por 10 elevado a 12. Los datos también se pueden escribir así."_s);
        row("Form25", "Label8",
            u"        Debes recordar que todos los datos deben ser introducidos en el Sistema Internacional "
            "de Unidades, no pudiendo mezclar en una ecuación metros con kilómetros, m/s con km/h, etc. La "
            "unidad que debes aplicar se muestra al final de cada campo donde se introduce el dato."_s);
        row("Form18", "Label2", u"Este programa ha sido realizado por            el Equipo de Kinetra"_s);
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
