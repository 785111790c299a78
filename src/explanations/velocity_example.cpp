// SPDX-License-Identifier: GPL-3.0-or-later
// Form16: the velocity example animation.
#include "explanations/velocity_example.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Builds a form on which a car and a cloud move in opposite directions by equal steps, and the
// spoken account that goes with it. The constructor hands both to the base form, whose timers then
// drive everything: one timer shifts the two pictures at each tick, a second one stops it. The
// spoken phases keep no state of their own but read the pictures' positions and the first timer's
// enabled flag. Controls are tied together by name strings, so a renamed control must be renamed
// in the steps, the spoken names and the header's handles too.
rt::FormDesign VelocityExample::design() {
    using namespace rt::design;
    // Timer1's 80 ms become 110 and Timer2's 15000 become 15015 on the 55 ms system ticks, so the
    // pictures make 136 steps of 40 twips: the car goes from 240 to 5680 and the cloud from 6240
    // to 800, both still within the 7095 twips of the frame. Timer2 stays enabled, but its later
    // ticks only disable Timer1 again.
    return {
        .name = u"Form16"_s,
        .caption = u"Ejemplo de velocidad"_s,
        .width = 7335,
        // 240 twips taller than the text once needed: its sixth line, below it the buttons.
        .height = 4905,
        .border = BorderStyle::FixedDialog,
        .controlBox = true,
        .controls =
            {
                Frame("Frame1", 120, 120, 7095, 2535),
                Label("Label1", 240, 2760, 6855, 1455,
                      "           Podemos decir que la velocidad es el desplazamiento entre dos instantes "
                      "dados dividido por el tiempo transcurrido, y en la figura se puede ver cómo la nube "
                      "tiene una velocidad negativa porque se dirige hacia la izquierda, sentido al cual se "
                      "le adjudica por convenio velocidad negativa, dejándole velocidad positiva al "
                      "movimiento hacia la derecha. Pero no hay que confundir la velocidad con la rapidez: "
                      "la rapidez es el valor absoluto de la velocidad, y en la figura el coche y la nube "
                      "poseen una rapidez de 25 m/s, mientras que sus velocidades son opuestas."),
                CommandButton("Command1", 960, 4320, 1695, 495, "Volver").onClick(&VelocityExample::back),
                CommandButton("Command2", 4320, 4320, 1815, 495, "Repetir").onClick(&VelocityExample::repeat),

                // The scene, inside Frame1.
                Image("Image1", 240, 720, 690, 435)
                    .picture(":/two_cars_wide.svg", "coche rojo y coche verde")
                    .in("Frame1"),
                Line("Line1", 1920, 600, 4560, 600).in("Frame1"),
                Line("Line5", 4440, 480, 4560, 600).in("Frame1"),
                Line("Line6", 4440, 720, 4560, 600).in("Frame1"),
                Label("Label3", 2640, 240, 1215, 255, "V = 25 m/s").font(Sans, 12).in("Frame1"),
                Image("Image2", 6240, 1920, 480, 480).picture(":/cloud.svg", "nube blanca").in("Frame1"),
                Line("Line2", 4680, 1800, 1920, 1800).in("Frame1"),
                Line("Line3", 2040, 1680, 1920, 1800).in("Frame1"),
                Line("Line4", 2040, 1920, 1920, 1800).in("Frame1"),
                Label("Label2", 2640, 1440, 1335, 255, "V = -25 m/s").font(Sans, 12).in("Frame1"),
                Storyboard("Timer1", 80, true, {Move("Image1", 40), Move("Image2", -40)}),
                Storyboard("Timer2", 15000, true, {Disable("Timer1")}),
            },
    };
}

// What a screen reader hears, beside the design. The car and the cloud cross when their middles
// meet (the 74th step, at 8.1 s); at 15 s the car stands at the right, the cloud at the left.
rt::Description VelocityExample::heard() {
    // The phase below captures this by copy because its test is called after heard() has returned.
    const auto middle = [](const rt::Image& picture) { return picture.left() + picture.width() / 2; };
    // The crossing is tested with >= because the middles never coincide: they start 5895 twips
    // apart and close by 80 a step, leaving 55 after step 73 and -25 after step 74. The end phase
    // relies on Timer1 being enabled from the start, and comes last so that the paragraph follows
    // it.
    return Animation<VelocityExample>(
        "Escena. Arriba, un coche, con una flecha hacia la derecha, V igual a 25 metros por segundo. "
        "Abajo, una nube, con una flecha hacia la izquierda, V igual a menos 25 metros por segundo.",
        "El coche está a la izquierda y la nube a la derecha.",
        {
            {[middle](const VelocityExample& f) { return middle(f.car) >= middle(f.cloud); },
             "El coche y la nube se cruzan."},
            {[](const VelocityExample& f) { return !f.motion.enabled(); },
             "Fin de la animación. El coche está a la derecha y la nube a la izquierda, la misma "
             "rapidez, 25 metros por segundo, en sentidos opuestos."},
        },
        {
            {"Label3", "V igual a 25 metros por segundo"},
            {"Label2", "V igual a menos 25 metros por segundo"},
            {"Label1",
             "Podemos decir que la velocidad es el desplazamiento entre dos instantes dados dividido por "
             "el tiempo transcurrido, y en la figura se puede ver cómo la nube tiene una velocidad "
             "negativa porque se dirige hacia la izquierda, sentido al cual se le adjudica por convenio "
             "velocidad negativa, dejándole velocidad positiva al movimiento hacia la derecha. Pero no "
             "hay que confundir la velocidad con la rapidez. La rapidez es el valor absoluto de la "
             "velocidad, y en la figura el coche y la nube poseen una rapidez de 25 metros por segundo, "
             "mientras que sus velocidades son opuestas."},
        },
        {u"Label1"_s});
}

// Both functions are static, so they can run before the object exists; the header's handles are
// bound after the base constructor has received the design.
VelocityExample::VelocityExample() : Explanation(design(), heard()) {}

} // namespace kinetra
