// SPDX-License-Identifier: GPL-3.0-or-later
// Form22: the gravitation visualisation.
#include "explanations/gravitation_visualisation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

rt::FormDesign GravitationVisualisation::design() {
    using namespace rt::design;
    return {
        .name = u"Form22"_s,
        .caption = u"Visualización de la ley de Newton"_s,
        .width = 7305,
        .height = 4140,
        .border = BorderStyle::FixedDialog,
        .controls =
            {
                Label("Label6", 120, 120, 4335, 735,
                      "En la animación podemos ver un ejemplo de fuerza de atracción entre dos masas:")
                    .font(Sans, 9.75),
                Image("Image4", 4800, 120, 2190, 855)
                    .picture(":/formula_gravitation.svg", "fórmula F = G (m x m') / d²"),
                Image("Image2", 720, 1560, 480, 480).picture(":/globe_earth.svg", "masa m: la Tierra"),
                Image("Image1", 6000, 1560, 480, 480)
                    .picture(":/planet_red_blue.svg", "masa m': un planeta rojo y azul"),
                Label("Label5", 480, 1320, 240, 360, "m").autoSize().transparent().font(Sans, 13.5),
                Label("Label4", 6480, 1320, 375, 360, "m'").autoSize().transparent().font(Sans, 13.5),
                // The sketch, drawn for where the bodies stop, touching: m from 3120 to 3600, m'
                // from 3600 to 4080 (the lines lie beneath the pictures). The distance d from
                // centre to centre, above them, with a stroke down to each centre.
                Line("Line11", 3360, 1440, 3600, 1440).hidden(),
                Line("Line12", 3600, 1440, 3840, 1440).hidden(),
                Line("Line14", 3360, 1620, 3360, 1440).hidden(),
                Line("Line13", 3840, 1620, 3840, 1440).hidden(),
                Label("Label3", 3495, 990, 210, 435, "d").autoSize().transparent().font(Sans, 18).hidden(),
                // Under each body the force on it, from its outer side towards the other body.
                Line("Line2", 3540, 2190, 3120, 2190).hidden(),
                Line("Line9", 3420, 2070, 3540, 2190).hidden(),
                Line("Line10", 3420, 2310, 3540, 2190).hidden(),
                Label("Label2", 2820, 1965, 225, 435, "F").autoSize().transparent().font(Sans, 18).hidden(),
                Line("Line1", 3660, 2190, 4080, 2190).hidden(),
                Line("Line7", 3660, 2190, 3780, 2070).hidden(),
                Line("Line8", 3780, 2310, 3660, 2190).hidden(),
                Label("Label1", 4140, 1965, 285, 435, "F'").autoSize().transparent().font(Sans, 18).hidden(),
                // The dashes of a line between the arrows' heads, which now meet: never shown.
                Line("Line3", 3120, 1800, 3240, 1800).hidden(),
                Line("Line4", 3360, 1800, 3480, 1800).hidden(),
                Line("Line5", 3720, 1800, 3840, 1800).hidden(),
                Line("Line6", 4080, 1800, 4200, 1800).hidden(),
                Label("Label7", 240, 2520, 6735, 735,
                      "         La fuerza de atracción de la figura es directamente proporcional al producto "
                      "de las masas (m y m'), e inversamente proporcional al cuadrado de la distancia que "
                      "las separa (d).")
                    .font(Sans, 9.75),
                CommandButton("Command1", 1800, 3480, 1215, 495, "Volver")
                    .onClick(&GravitationVisualisation::back),
                CommandButton("Command3", 4200, 3480, 1335, 495, "Repetir")
                    .onClick(&GravitationVisualisation::repeat),
                // The bodies and their names move towards each other, 60 twips a tick each;
                // nothing stops them where they meet.
                Storyboard(
                    "Timer1", 75, true,
                    {Move("Image1", -60), Move("Image2", 60), Move("Label4", -60), Move("Label5", 60)}),
                // Then they stop and the sketch appears (its dashes stay hidden).
                Storyboard("Timer2", 4500, true,
                           {Disable("Timer1"), Show("Label3"), Show("Line11"), Show("Line12"), Show("Line13"),
                            Show("Line14"), Show("Label1"), Show("Label2"), Show("Line10"), Show("Line9"),
                            Show("Line1"), Show("Line2"), Show("Line7"), Show("Line8")}),
            },
    };
}

// What a screen reader hears, beside the design. Under the program's pacing the bodies make 40
// steps and stop touching (the Earth's right edge at 3600, the planet's left edge there too).
rt::Description GravitationVisualisation::heard() {
    return Animation<GravitationVisualisation>(
        {}, "Escena. Dos masas separadas, la Tierra, m, a la izquierda, y un planeta, m prima, a la derecha.",
        {
            {[](const GravitationVisualisation& f) { return f.moving.left() < 6000; },
             "Escena. Dos masas, la Tierra, m, y un planeta, m prima, se acercan una a otra.", false},
            {[](const GravitationVisualisation& f) { return f.distance.visible(); },
             "Las masas se han acercado hasta tocarse. La fuerza F sobre m apunta a la derecha y la "
             "fuerza F prima sobre m prima a la izquierda, las masas se atraen."},
        },
        {
            {"Image4", "Fórmula. F igual a G por m por m prima, dividido entre d al cuadrado"},
            {"Label6", "En la animación podemos ver un ejemplo de fuerza de atracción entre dos masas."},
            {"Label7",
             "La fuerza de atracción de la figura es directamente proporcional al producto de las masas, "
             "m y m prima, e inversamente proporcional al cuadrado de la distancia que las separa, d."},
            {"Image1", "masa m prima, un planeta rojo y azul"},
            {"Image2", "masa m, la Tierra"},
            {"Label4", "m prima"},
            {"Label1", "F prima"},
            {"Label3", "distancia d"},
        },
        {u"Label6"_s, u"Label7"_s});
}

// design() and heard() are evaluated before the base class is built, so both have to work without
// a form: the phases receive it later as their parameter f.
GravitationVisualisation::GravitationVisualisation() : Explanation(design(), heard()) {}

} // namespace kinetra
