// SPDX-License-Identifier: GPL-3.0-or-later
// Form14: the Coulomb visualisation.
#include "explanations/coulomb_visualisation.h"

#include "explanations/charges_in_space.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Shows two like charges moving apart and then, once they stand still, the sketch of the forces
// and the distance between them. One storyboard timer moves the charges, and a second, slower one
// stops it and reveals the sketch. The sketch is drawn at fixed coordinates chosen for where the
// charges stop, so speed, duration and line positions depend on one another. The spoken account
// watches the right-hand charge and the distance label to tell which part of the scene is reached.
rt::FormDesign CoulombVisualisation::design() {
    using namespace rt::design;
    // Image2 is Q and moves left, Image1 is Q' and moves right; Label5 and Label4 take the same
    // steps and so keep their offsets. The stops at 900 and 4860 are 27 steps of 60, or 1620
    // twips, from the starts at 2520 and 3240. Each force line begins near the middle of its
    // stopped charge: 900 + 465 / 2 is about 1132, and Line2 starts at 1140. With another step,
    // interval or delay the charges would stop elsewhere and the sketch would no longer meet them.
    return {
        .name = u"Form14"_s,
        .caption = u"Visualización de la ley de Coulomb"_s,
        .width = 6525,
        .height = 3840,
        .border = BorderStyle::FixedSingle,
        .controls =
            {
                Label("Label6", 120, 120, 3855, 735,
                      "En la animación podemos ver un ejemplo de fuerza de repulsión entre dos cargas del "
                      "mismo signo:")
                    .font(Sans, 9.75),
                Image("Image3", 4200, 120, 2175, 795)
                    .picture(":/formula_coulomb.svg", "fórmula F = K (Q x Q') / d²"),
                Image("Image2", 2520, 1320, 465, 420).picture(":/charge_positive.svg", "carga positiva Q"),
                Image("Image1", 3240, 1320, 465, 420).picture(":/charge_positive.svg", "carga positiva Q'"),
                Label("Label5", 2400, 1080, 225, 360, "Q").autoSize().transparent().font(Sans, 13.5),
                Label("Label4", 3600, 1080, 285, 360, "Q'").autoSize().transparent().font(Sans, 13.5),
                Line("Line11", 1440, 1320, 2880, 1320).hidden(),
                Line("Line12", 3360, 1320, 4800, 1320).hidden(),
                Line("Line14", 1320, 1440, 1440, 1320).hidden(),
                Line("Line13", 4920, 1440, 4800, 1320).hidden(),
                Label("Label3", 3000, 1080, 210, 435, "d").autoSize().transparent().font(Sans, 18).hidden(),
                // Each force from its charge where it stops (Q from 900 to 1365, Q' from 4860 to
                // 5325; the lines lie beneath the pictures), pointing away from the other.
                Line("Line2", 1140, 1560, 240, 1560).hidden(),
                Line("Line9", 360, 1440, 240, 1560).hidden(),
                Line("Line10", 360, 1680, 240, 1560).hidden(),
                Label("Label2", 450, 1680, 225, 435, "F").autoSize().transparent().font(Sans, 18).hidden(),
                Line("Line1", 5100, 1560, 6000, 1560).hidden(),
                Line("Line7", 6000, 1560, 5880, 1440).hidden(),
                Line("Line8", 5880, 1680, 6000, 1560).hidden(),
                Label("Label1", 5520, 1680, 285, 435, "F'").autoSize().transparent().font(Sans, 18).hidden(),
                // The dashes of a line between the arrows' inner ends, which now lie within the
                // charges: never shown.
                Line("Line3", 2640, 1560, 2760, 1560).hidden(),
                Line("Line4", 2880, 1560, 3000, 1560).hidden(),
                Line("Line5", 3240, 1560, 3360, 1560).hidden(),
                Line("Line6", 3600, 1560, 3720, 1560).hidden(),
                Label(
                    "Label7", 120, 2280, 6255, 735,
                    "        La fuerza de repulsión de la figura es directamente proporcional al producto de "
                    "las cargas (Q y Q'), e inversamente proporcional al cuadrado de la distancia que las "
                    "separa (d).")
                    .font(Sans, 9.75),
                CommandButton("Command1", 840, 3240, 1215, 495, "Volver")
                    .onClick(&CoulombVisualisation::back),
                CommandButton("Command3", 2520, 3240, 1335, 495, "Repetir")
                    .onClick(&CoulombVisualisation::repeat),
                CommandButton("Command2", 4320, 3240, 1215, 495, "Más").onClick(&CoulombVisualisation::more),
                // The charges and their names move apart, 60 twips a tick each.
                Storyboard(
                    "Timer1", 80, true,
                    {Move("Image1", 60), Move("Image2", -60), Move("Label4", 60), Move("Label5", -60)}),
                // Then they stop and the sketch appears (its dashes stay hidden).
                Storyboard("Timer2", 3000, true,
                           {Disable("Timer1"), Show("Label3"), Show("Line1"), Show("Line2"), Show("Line7"),
                            Show("Line8"), Show("Line9"), Show("Line10"), Show("Line11"), Show("Line12"),
                            Show("Line13"), Show("Line14"), Show("Label1"), Show("Label2")}),
            },
    };
}

// What a screen reader hears, beside the design.
rt::Description CoulombVisualisation::heard() {
    // The limit 3240 is the designed Left of Image1, which the first tick takes to 3300; the two
    // numbers have to change together. That condition still holds at the end, when the distance
    // label appears as well. As a static member, this function lets its lambdas read the private
    // fields they watch. The names below replace signs with words, such as "Q prima" for Q', so a
    // change to the wording of Label6 or Label7 in the design has to be repeated here.
    return Animation<CoulombVisualisation>(
        {}, "Escena. Dos cargas positivas juntas en el centro, Q a la izquierda y Q prima a la derecha.",
        {
            {[](const CoulombVisualisation& f) { return f.moving.left() > 3240; },
             "Escena. Dos cargas positivas, Q y Q prima, se separan, Q hacia la izquierda y Q prima "
             "hacia la derecha.",
             false},
            {[](const CoulombVisualisation& f) { return f.distance.visible(); },
             "Las cargas se han separado hasta los extremos de la distancia d. La fuerza F sobre Q "
             "apunta a la izquierda y la fuerza F prima sobre Q prima a la derecha, las cargas del "
             "mismo signo se repelen."},
        },
        {
            {"Image3", "Fórmula. F igual a K por Q por Q prima, dividido entre d al cuadrado"},
            {"Label6",
             "En la animación podemos ver un ejemplo de fuerza de repulsión entre dos cargas del mismo "
             "signo."},
            {"Label7", "La fuerza de repulsión de la figura es directamente proporcional al producto de las "
                       "cargas, Q y Q prima, e inversamente proporcional al cuadrado de la distancia que las "
                       "separa, d."},
            {"Image1", "carga positiva Q prima"},
            {"Label4", "Q prima"},
            {"Label1", "F prima"},
            {"Label3", "distancia d"},
        },
        {u"Label6"_s, u"Label7"_s});
}

// Both arguments come from static functions, as they are evaluated before the base and the fields
// exist. The fields are bound afterwards, by looking up "Image1" and "Label3" among the controls
// of the design.
CoulombVisualisation::CoulombVisualisation() : Explanation(design(), heard()) {}

void CoulombVisualisation::more() {
    // Reached from the "Más" button at any moment of the scene; nothing here waits for the
    // animation to end or stops its timers.
    show<ChargesInSpace>();
}

} // namespace kinetra
