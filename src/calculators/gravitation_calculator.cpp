// SPDX-License-Identifier: GPL-3.0-or-later
// Form21: the gravitation calculator.
#include "calculators/gravitation_calculator.h"

#include "calculators/physics/forces.h"
#include "explanations/gravitation_visualisation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Computes the attraction between two point masses with the same machinery as the Coulomb
// calculator. The layout, the law's values and the spoken description are built here and passed
// once, at construction, to InverseSquareCalculator. From then on the timer drives recompute in
// that base class, which takes the masses from Text1 and Text2 and the distance from Text3 and
// leaves the force in Text4. The clear button and "Volver" also go to inherited handlers; opening
// the explanation is the one handler defined here.
rt::FormDesign GravitationCalculator::design() {
    using namespace rt::design;
    // The boxes start lower than in the Coulomb form because the statement in Label4 is taller: it
    // ends at 120 + 975 = 1095, and the first row begins at 1200. The timer's interval is 1000
    // here and 1500 there, so the two forms recompute at different rates. Text4 is locked, which
    // lets a tick write it even while it has the focus.
    return {
        .name = u"Form21"_s,
        .caption = u"Ley de Newton"_s,
        .left = 1275,
        .top = 1515,
        .width = 6000,
        .height = 3555,
        .border = BorderStyle::FixedDialog,
        .tabOrder = {u"Command3"_s, u"Command2"_s, u"Text4"_s, u"Command1"_s, u"Text3"_s, u"Text2"_s,
                     u"Text1"_s},
        .controls =
            {
                TextBox("Text1", 1440, 1200, 1575, 375).labelledBy("Label1"),
                TextBox("Text2", 1440, 1800, 1575, 375).labelledBy("Label2"),
                TextBox("Text3", 1440, 2400, 1575, 375).labelledBy("Label3"),
                CommandButton("Command1", 4320, 1200, 1335, 495, "Volver")
                    .onClick(&GravitationCalculator::back),
                TextBox("Text4", 1440, 3000, 1575, 375).locked().labelledBy("Label5"),
                Timer("Timer1", 1000).onTimer(&GravitationCalculator::recompute),
                CommandButton("Command2", 5160, 1800, 495, 495, "?")
                    .font(Sans, 13.5)
                    .named("Visualización de la ley de Newton") // what it opens: "?" alone is not spoken
                    .onClick(&GravitationCalculator::explain),
                ClearButton("Command3", 4560, 1800).onClick(&GravitationCalculator::clearFields),
                Label("Label1", 120, 1200, 870, 300, "1.ª masa").autoSize().font(Sans, 12),
                Label("Label2", 120, 1800, 870, 300, "2.ª masa").autoSize().font(Sans, 12),
                Label("Label3", 120, 2400, 990, 300, "Distancia").autoSize().font(Sans, 12),
                Label("Label4", 120, 120, 5655, 975,
                      "         La fuerza de atracción ejercida por una masa puntual sobre "
                      "otra es directamente proporcional al valor de cada una de ellas y es inversamente "
                      "proporcional al cuadrado de la distancia que las separa.")
                    .transparent()
                    .font(Sans, 9.75),
                Label("Label5", 120, 2880, 1215, 615, "Fuerza resultante").font(Sans, 12),
                Image("Image1", 3720, 2640, 2190, 855)
                    .picture(":/formula_gravitation.svg", "fórmula F = G (m x m') / d²"),
                Label("Label6", 3120, 1200, 345, 360, "kg").autoSize().font(Sans, 13.5),
                Label("Label7", 3120, 1800, 345, 360, "kg").autoSize().font(Sans, 13.5),
                Label("Label8", 3120, 2400, 240, 360, "m").autoSize().font(Sans, 13.5),
                Label("Label9", 3120, 3000, 210, 360, "N").autoSize().font(Sans, 13.5),
            },
    };
}

// The base class never asks which law it serves: what differs between the two calculators in the
// tick and its message is in this structure.
InverseSquareCalculator::Law GravitationCalculator::law() {
    // A refused distance opens a box with this text, style and title; when it closes, the distance
    // and the force are emptied and the masses stay.
    return {
        .constant = &physics::gravitationalConstant,
        .refusal = u"Debe existir una distancia entre las masas."_s,
        .style = rt::MessageStyle::Critical,
        .title = u"Kinetra"_s,
    };
}

namespace {
// What a screen reader says of the form, beside its design. The design's focus order runs
// backwards from the clear button; the form reads from its first mass down to the force, then
// its buttons.
rt::Description heard() {
    // The value of G in the opening sentence is plain text, apart from the constant the tick uses,
    // so a change to one does not reach the other. The description is a variable, not returned at
    // once, because announce still has to add to it.
    rt::Description d{
        .names =
            {
                {"Text1", "Primera masa, en kilogramos"},
                {"Text2", "Segunda masa, en kilogramos"},
                {"Text3", "Distancia, en metros"},
                {"Text4", "Fuerza resultante, en newtons"},
                {"Image1", "Fórmula. F igual a G por m por m prima, dividido entre d al cuadrado"},
            },
        .opening =
            u"Fórmula. F igual a G por m por m prima, dividido entre d al cuadrado, con G igual a 6,67 por "
            "10 elevado a menos 11."_s,
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Command1"_s, u"Command3"_s,
                     u"Command2"_s},
    };
    // The masses attract each other: the force is positive.
    InverseSquareCalculator::announce(d, QString(), QString());
    // With both senses empty, the announcement ends after the unit, whatever the sign: a force of
    // "1" is said with "newton", since spokenValue takes the singular for one, and no sentence
    // about direction follows.
    return d;
}
} // namespace

// The design has to contain the names that announce relies on, Text1 to Text4 and Command3,
// because the base class refers to them as fixed strings.
GravitationCalculator::GravitationCalculator() : InverseSquareCalculator(design(), law(), heard()) {}

// The fields and the timer are left as they are, so the student comes back to the same inputs.
void GravitationCalculator::explain() {
    show<GravitationVisualisation>();
}

} // namespace kinetra
