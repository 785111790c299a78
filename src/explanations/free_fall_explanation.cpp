// SPDX-License-Identifier: GPL-3.0-or-later
// Form12: the free-fall explanation.
#include "explanations/free_fall_explanation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

rt::FormDesign FreeFallExplanation::design() {
    using namespace rt::design;
    return {
        .name = u"Form12"_s,
        .caption = u"Explicación de la caída libre de los cuerpos"_s,
        .width = 5910,
        // 240 twips taller than the text once needed: its sixth line, below it the buttons.
        .height = 5055,
        .border = BorderStyle::FixedDialog,
        .controls =
            {
                Frame("Frame1", 120, 120, 5655, 2655),
                Label(
                    "Label3", 120, 2880, 5685, 1455,
                    "       En la caída libre de un cuerpo se aplican los mismos factores que en otro "
                    "movimiento acelerado, con la salvedad de la aceleración, que es la misma para todos "
                    "los cuerpos, se llama aceleración de la gravedad y es debida a la fuerza con la que la "
                    "Tierra atrae a los cuerpos situados cerca de su superficie. Aquí X crece hacia abajo, "
                    "desde el punto de partida.")
                    .font(Sans, 9.75),
                CommandButton("Command1", 840, 4440, 1455, 495, "Volver").onClick(&FreeFallExplanation::back),
                CommandButton("Command2", 3600, 4440, 1455, 495, "Repetir")
                    .onClick(&FreeFallExplanation::repeat),

                // The scene. The floor strip is a windowed control: the ball passes behind it and
                // the lower part of the ball squashed flat is hidden by it, so that sits on the floor.
                Image("Image1", 2160, 360, 480, 480).picture(":/ball.svg", "pelota que cae").in("Frame1"),
                Image("Image2", 2040, 2280, 690, 210)
                    .picture(":/flattened_dome.svg", "cúpula cian aplastada: el cuerpo tras caer")
                    .in("Frame1")
                    .hidden(),
                PictureBox("Picture1", 1920, 2400, 975, 135).backColor(designColor(0x00004080)).in("Frame1"),
                Line("Line4", 1560, 720, 1560, 2280).in("Frame1"),
                Line("Line6", 1560, 720, 1680, 600).in("Frame1"),
                Line("Line5", 1680, 2400, 1560, 2280).in("Frame1"),
                Label("Label1", 1200, 1200, 210, 360, "X").autoSize().font(Sans, 13.5).in("Frame1"),
                Line("Line1", 3120, 720, 3120, 2280).in("Frame1"),
                Line("Line2", 3240, 2160, 3120, 2280).in("Frame1"),
                Line("Line3", 3000, 2160, 3120, 2280).in("Frame1"),
                Label("Label2", 3360, 1080, 1335, 615, "Aceleración (gravedad)").font(Sans, 12).in("Frame1"),

                // The storyboard: the fall, then the landing. The ball falls from rest as a
                // free fall does, one twip faster at each tick: 1, 2, 3 ... twips. In the 59
                // ticks of 55 ms before the landing it goes 59 x 60 / 2 = 1770 twips, from Top
                // 360 to 2130, behind the floor strip, where the steps of 30 took it.
                Storyboard("Timer1", 40, true, {Accelerate("Image1", 0, 1)}).in("Frame1"),
                Storyboard("Timer2", 3300, true,
                           {Disable("Timer1"), Disable("Timer2"), Show("Image2"), Hide("Image1")})
                    .in("Frame1"),
            },
    };
}

// What a screen reader hears, beside the design.
rt::Description FreeFallExplanation::heard() {
    return Animation<FreeFallExplanation>(
        "Escena. El suelo, abajo. A la izquierda, X, lo que cae, medido hacia abajo desde el punto de "
        "partida. A la derecha, una flecha hacia abajo, la aceleración de la gravedad.",
        "Un cuerpo, arriba, empieza a caer.",
        {
            // A third of the way down.
            {[](const FreeFallExplanation& f) { return f.body.top() >= 1200; },
             "El cuerpo cae cada vez más deprisa."},
            {[](const FreeFallExplanation& f) { return f.landed.visible(); },
             "El cuerpo ha llegado al suelo. Fin de la animación."},
        },
        {{"Label1", "X, hacia abajo desde el punto de partida"},
         {"Label2", "Aceleración, la gravedad"},
         {"Image2", "cúpula cian aplastada, el cuerpo tras caer"}},
        {u"Label3"_s});
}

FreeFallExplanation::FreeFallExplanation() : Explanation(design(), heard()) {}

} // namespace kinetra
