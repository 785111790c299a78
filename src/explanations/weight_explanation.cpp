// SPDX-License-Identifier: GPL-3.0-or-later
// Form11: the weight explanation page.
#include "explanations/weight_explanation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Builds the page as plain data, with nothing computed: the weight is typed in as the worked
// result, 2000 kg x 9,8 m/s² = 19600 N. A change to the mass or to g must therefore be made by
// hand in Label2, Label3 and Label4, and again in the spoken texts of heard(). The handler of
// "Volver", back, is inherited, as this class declares none.
rt::FormDesign WeightExplanation::design() {
    using namespace rt::design;
    // Designated initializers must keep the order in which FormDesign declares its members. The
    // positions depend on each other: Line4 to Line7 close a frame from 120,1560 to 1560,2160
    // around the two data labels; Image3 ends at 2400 + 480 = 2880, where Picture1, the ground,
    // begins; the strokes of Line2 and Line3 meet the shaft of Line1 at its lower end, 1320,2880,
    // to form the arrowhead.
    return {
        .name = u"Form11"_s,
        .caption = u"Explicación del peso"_s,
        .width = 4560,
        .height = 3105,
        .border = BorderStyle::FixedSingle,
        .backColor = designColor(0x00C0C0C0),
        .controls =
            {
                Label("Label1", 120, 120, 4335, 1215,
                      "          En la figura se puede observar cómo la Tierra ejerce sobre nosotros y todos "
                      "los cuerpos que estén cerca de su superficie una fuerza hacia abajo, debida a la "
                      "gravedad (g), cuyo valor es 9,8 m/s² (9,8 N por cada kilogramo).")
                    .font(Sans, 9.75),
                Label("Label2", 240, 1680, 1155, 195, "masa = 2000 kg").autoSize(),
                Label("Label3", 240, 1920, 495, 195, "g = 9,8 m/s²").autoSize(),
                Line("Line6", 1560, 1560, 120, 1560),
                Line("Line4", 120, 1560, 120, 2160),
                Line("Line7", 1560, 1560, 1560, 2160),
                Line("Line5", 120, 2160, 1560, 2160),
                Image("Image2", 2160, 1560, 1620, 525).picture(":/formula_weight_dot.svg", "fórmula P = m.g"),
                Image("Image3", 480, 2400, 480, 480)
                    .picture(":/car_pressed_down.svg", "coche morado aplastado por su peso"),
                Line("Line1", 1320, 2280, 1320, 2880),
                Line("Line2", 1440, 2760, 1320, 2880),
                Line("Line3", 1200, 2760, 1320, 2880),
                Label("Label4", 1440, 2400, 1050, 240, "P = 19600 N").autoSize().font(Sans, 9.75),
                PictureBox("Picture1", 240, 2880, 975, 135).backColor(designColor(0x00004080)),
                CommandButton("Command1", 3120, 2400, 1335, 495, "Volver").onClick(&WeightExplanation::back),
            },
    };
}

namespace {
// What a screen reader hears, beside the design: the picture describes the window, so that it is
// heard as the page opens; the page's text with its units in words.
rt::Description heard() {
    // One string serves both Image3 and the window, so the two cannot drift apart.
    const QString picture = u"Un coche de 2000 kilogramos sobre el suelo. Una flecha hacia abajo, su peso, P "
                            "igual a 19600 newtons."_s;
    // The keys are the control names given in design(), so a control renamed there must be renamed
    // here too.
    return {
        .names =
            {
                {"Image3", picture},
                {"Label1",
                 "En la figura se puede observar cómo la Tierra ejerce sobre nosotros y todos los cuerpos "
                 "que estén cerca de su superficie una fuerza hacia abajo, debida a la gravedad, g, cuyo "
                 "valor es 9,8 metros por segundo al cuadrado, 9,8 newtons por cada kilogramo."},
                {"Image2", "Fórmula. P igual a m por g"},
                {"Label2", "masa igual a 2000 kilogramos"},
                {"Label3", "g igual a 9,8 metros por segundo al cuadrado"},
                {"Label4", "P igual a 19600 newtons"},
            },
        .window = picture,
    };
}
} // namespace

// Both functions run before the base is constructed, which works because design() is static and
// heard() is a free function: neither needs the object.
WeightExplanation::WeightExplanation() : Explanation(design(), heard()) {}

} // namespace kinetra
