// SPDX-License-Identifier: GPL-3.0-or-later
// Form3: the weight calculator.
#include "calculators/weight_calculator.h"

#include "calculators/physics/weight.h"
#include "explanations/weight_explanation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Lays out a form with one input, the mass, and one locked output, the weight, which a timer
// recomputes every 500 ms. The layout and the spoken texts go to the base class on construction,
// and the fields then find their boxes by the names used in the layout. The buttons clear both
// boxes, open the explanation or go back.
rt::FormDesign WeightCalculator::design() {
    using namespace rt::design;
    return {
        .name = u"Form3"_s,
        .caption = u"Peso"_s,
        .left = 1785,
        .top = 2160,
        .width = 4305,
        .height = 2340,
        .border = BorderStyle::FixedDialog,
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Command1"_s, u"Command2"_s, u"Command3"_s},
        .controls =
            {
                ClearButton("Command3", 3120, 720).onClick(&WeightCalculator::clearFields),
                CommandButton("Command2", 3600, 600, 495, 495, "?")
                    .font(Sans, 13.5)
                    .named("Explicación del peso") // what it opens: "?" alone is not spoken
                    .onClick(&WeightCalculator::showExplanation),
                Timer("Timer1", 500).onTimer(&WeightCalculator::tick),
                CommandButton("Command1", 3000, 1200, 1215, 495, "Volver").onClick(&WeightCalculator::back),
                TextBox("Text2", 1320, 1680, 1215, 375).locked().labelledBy("Label3"),
                TextBox("Text1", 1080, 960, 1215, 375).labelledBy("Label1"),
                Label("Label5", 2640, 1680, 210, 360, "N").autoSize().transparent().font(Sans, 13.5),
                Image("Image1", 2880, 1800, 1305, 420).picture(":/formula_weight.svg", "fórmula P = m x g"),
                Label("Label2", 2400, 1080, 375, 375, "kg").font(Sans, 9.75),
                Label("Label4", 120, 120, 3975, 495,
                      "      El peso es la fuerza con la cual la Tierra atrae a un cuerpo que está situado "
                      "sobre su superficie."),
                Label("Label3", 120, 1560, 1095, 615, "Peso resultante").font(Sans, 12),
                Label("Label1", 240, 960, 975, 375, "Masa").font(Sans, 12),
            },
    };
}

namespace {
// What a screen reader says of the form, beside its design.
rt::Description heard() {
    // The value 9,8 is told only in this opening, as the picture shows just the letter g. It is
    // plain text, not derived from physics::weight, so the two have to be kept in agreement by
    // hand. The unit likewise stands in the name of Text2, in its announcement and on Label5.
    return {
        .names =
            {
                {"Text1", "Masa, en kilogramos"},
                {"Text2", "Peso resultante, en newtons"},
                {"Image1", "Fórmula. El peso es igual a la masa por la gravedad"},
            },
        .opening =
            u"Fórmula. El peso es igual a la masa por la gravedad, 9,8 metros por segundo al cuadrado."_s,
        .numbers = {u"Text1"_s},
        .watches = {Announced("Text2", "Peso resultante", "newtons")},
        .presses = {Cleared("Command3")},
    };
}
} // namespace

WeightCalculator::WeightCalculator() : Calculator(design(), heard()) {}

// The weight of the mass typed, or nothing while no mass is typed or it is no number.
void WeightCalculator::tick() {
    // The mass is required first, and only then read and converted. With the 9,8 of the spoken
    // opening, a mass of 10 gives 98. The physics:: prefix tells the function from the text box,
    // which is also called weight.
    compute({weight}, [this] {
        needs({mass});
        write(weight, physics::weight(number(mass)));
    });
}

void WeightCalculator::clearFields() {
    // Clearing the mass alone would leave the old weight on show until a later tick.
    clear({mass, weight});
}

void WeightCalculator::showExplanation() {
    show<WeightExplanation>();
}

} // namespace kinetra
