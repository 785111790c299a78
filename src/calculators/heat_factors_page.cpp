// SPDX-License-Identifier: GPL-3.0-or-later
// Form7: the heat factors page.
#include "calculators/heat_factors_page.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Shows four fixed sentences on what the transferred heat depends on, with no timer, input or
// shared state, and is opened by the heat calculator's showFactors.
rt::FormDesign HeatFactorsPage::design() {
    using namespace rt::design;
    // "Volver" is the one control that takes the focus, so it is alone in the tab order. The
    // labels are listed from the last sentence to the first, and their top positions, 600, 1320,
    // 2040 and 2760, put them in reading order on the page.
    return {
        .name = u"Form7"_s,
        .caption = u"Factores del calor transferido"_s,
        .left = 960,
        .top = 1755,
        .width = 7230,
        .height = 3675,
        .controlBox = true,
        .tabOrder = {u"Command1"_s},
        .controls =
            {
                CommandButton("Command1", 5760, 3120, 1335, 495, "Volver").onClick(&HeatFactorsPage::back),
                Label("Label1", 840, 120, 5925, 300, "Factores de los que depende el calor transferido:")
                    .autoSize()
                    .transparent()
                    .font(Sans, 12, true, true),
                Label("Label10", 120, 2760, 6975, 480,
                      "4 -  La cantidad de energía transferida a un cuerpo en forma de calor depende de su "
                      "naturaleza.")
                    .font(Sans, 9.75),
                Label("Label9", 120, 2040, 6990, 480,
                      "3 -  La cantidad de energía transferida en forma de calor es proporcional a la masa "
                      "del cuerpo.")
                    .font(Sans, 9.75),
                Label("Label8", 120, 1320, 6975, 480,
                      "2 -  La cantidad de energía transferida en forma de calor es proporcional a la "
                      "diferencia de temperaturas.")
                    .font(Sans, 9.75),
                Label("Label7", 120, 600, 6975, 495,
                      "1 -  Con un calefactor de potencia constante, la cantidad de energía transferida en "
                      "forma de calor es directamente proporcional al tiempo de calentamiento.")
                    .font(Sans, 9.75),
            },
    };
}

namespace {
// What a screen reader hears, beside the design: the title without its colon, which a screen
// reader says aloud.
rt::Description heard() {
    // Only the spoken name of Label1 is replaced; the visible title keeps its colon. A change to
    // the title's wording has to be made in both places.
    return {.names = {{"Label1", "Factores de los que depende el calor transferido"}}};
}
} // namespace

HeatFactorsPage::HeatFactorsPage() : Form(design(), heard()) {}

// The page derives from Form directly, not from Calculator, so it needs its own handler for
// "Volver".
void HeatFactorsPage::back() {
    unload();
}

} // namespace kinetra
