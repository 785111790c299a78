// SPDX-License-Identifier: GPL-3.0-or-later
// Form4: the Coulomb calculator.
#include "calculators/coulomb_calculator.h"

#include "calculators/physics/forces.h"
#include "explanations/coulomb_visualisation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Computes the force between two point charges from three typed texts and shows it in a read-only
// box. The code here supplies the layout, the values that set this law apart and the spoken
// description, and its constructor hands all three to InverseSquareCalculator, which does the
// work. A tick of the timer runs recompute there: it reads the charges in Text1 and Text2 and the
// distance in Text3, then writes Text4. The control names are the link between the parts, so a
// renamed control has to change in the design, in the description and in the base class together.
rt::FormDesign CoulombCalculator::design() {
    using namespace rt::design;
    // Label4 is the statement of the law, not a caption, so Text4 is labelled by Label5. Positions
    // leave little room: the clear button is 375 wide and ends at 4200 + 375 = 4575, just before
    // "?" at 4800.
    return {
        .name = u"Form4"_s,
        .caption = u"Ley de Coulomb"_s,
        .left = 1635,
        .top = 1575,
        .width = 5925,
        .height = 3195,
        .border = BorderStyle::FixedDialog,
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s, u"Text4"_s, u"Command2"_s,
                     u"Command3"_s},
        .controls =
            {
                ClearButton("Command3", 4200, 1560).onClick(&CoulombCalculator::clearFields),
                CommandButton("Command2", 4800, 1560, 495, 495, "?")
                    .font(Sans, 13.5)
                    .named("Visualización de la ley de Coulomb") // what it opens: "?" alone is not spoken
                    .onClick(&CoulombCalculator::explain),
                Timer("Timer1", 1500).onTimer(&CoulombCalculator::recompute),
                TextBox("Text4", 1440, 2640, 1575, 375).locked().labelledBy("Label5"),
                CommandButton("Command1", 4080, 960, 1335, 495, "Volver").onClick(&CoulombCalculator::back),
                TextBox("Text3", 1440, 2040, 1575, 375).labelledBy("Label3"),
                TextBox("Text2", 1440, 1440, 1575, 375).labelledBy("Label2"),
                TextBox("Text1", 1440, 840, 1575, 375).labelledBy("Label1"),
                Label("Label9", 3120, 2760, 210, 360, "N").autoSize().font(Sans, 13.5),
                Label("Label8", 3120, 2040, 240, 360, "m").autoSize().font(Sans, 13.5),
                Label("Label7", 3120, 1440, 195, 360, "C").autoSize().font(Sans, 13.5),
                Label("Label6", 3120, 840, 195, 360, "C").autoSize().font(Sans, 13.5),
                Image("Image1", 3600, 2280, 2175, 795)
                    .picture(":/formula_coulomb.svg", "fórmula F = K (Q x Q') / d²"),
                Label("Label5", 120, 2520, 1215, 615, "Fuerza resultante").font(Sans, 12),
                Label("Label4", 120, 120, 5655, 615,
                      "         La fuerza de atracción o de repulsión ejercida por una carga puntual sobre "
                      "otra es directamente proporcional al valor de cada una de ellas y es inversamente "
                      "proporcional al cuadrado de la distancia que las separa.")
                    .transparent(),
                Label("Label3", 120, 2040, 990, 300, "Distancia").autoSize().font(Sans, 12),
                Label("Label2", 120, 1440, 930, 300, "2.ª carga").autoSize().font(Sans, 12),
                Label("Label1", 120, 840, 930, 300, "1.ª carga").autoSize().font(Sans, 12),
            },
    };
}

InverseSquareCalculator::Law CoulombCalculator::law() {
    // The tick calls the constant through this pointer, after the distance has passed its test.
    // The other three values reach the student only through refuseDistance, which opens the
    // message box with them.
    return {
        .constant = &physics::coulombConstant,
        .refusal = u"Debe existir una distancia entre las cargas."_s,
        .style = rt::MessageStyle::Plain,
        .title = {},
    };
}

namespace {
// What a screen reader says of the form, beside its design.
rt::Description heard() {
    rt::Description d{
        .names =
            {
                {"Text1", "Primera carga, en culombios"},
                {"Text2", "Segunda carga, en culombios"},
                {"Text3", "Distancia, en metros"},
                {"Text4", "Fuerza resultante, en newtons"},
                {"Image1", "Fórmula. F igual a K por Q por Q prima, dividido entre d al cuadrado"},
            },
        .opening =
            u"Fórmula. F igual a K por Q por Q prima, dividido entre d al cuadrado, con K igual a 9 por 10 "
            "elevado a 9."_s,
        // From the distance to the force it gives, then the buttons from left to right: the
        // design's order puts "Volver" after the distance, where an Enter meant to compute
        // would close the form.
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Command1"_s, u"Command3"_s,
                     u"Command2"_s},
    };
    // The description must exist first, since this call appends to its watches and presses and
    // replaces its numbers. The sense for a positive force comes first: charges of 2 and -3 give a
    // negative product, so the text starts with "-" and the second sentence is spoken. A force of
    // "0" gets neither.
    InverseSquareCalculator::announce(d, "Las cargas se repelen", "Las cargas se atraen");
    return d;
}
} // namespace

// The arguments are made before the base exists, which works because none of the three functions
// needs an object.
CoulombCalculator::CoulombCalculator() : InverseSquareCalculator(design(), law(), heard()) {}

// The timer keeps running under the explanation. A distance the law refuses only empties the force
// meanwhile; its message waits until the calculator takes input again.
void CoulombCalculator::explain() {
    show<CoulombVisualisation>();
}

} // namespace kinetra
