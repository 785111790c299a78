// SPDX-License-Identifier: GPL-3.0-or-later
// Form18: the about box.
#include "pages/about_page.h"

namespace kinetra {

using namespace Qt::StringLiterals;

rt::FormDesign AboutPage::design() {
    using namespace rt::design;
    return {
        .name = u"Form18"_s,
        .caption = u"Acerca de..."_s,
        .width = 4665,
        .height = 2355,
        .border = BorderStyle::FixedDialog,
        .controlBox = true,
        .icon = u":/stop_sign.svg"_s,
        .tabOrder = {u"Command1"_s},
        .controls =
            {
                Label("Label1", 360, 120, 3870, 555, "Kinetra 1.0").autoSize().transparent().font(Sans, 24),
                // The twelve blanks push the name onto the second line.
                Label("Label2", 720, 840, 3375, 495,
                      "Este programa ha sido realizado por            el Equipo de Kinetra")
                    .font(Sans, 9.75),
                Image("Image1", 120, 960, 480, 480).picture(":/light_bulb.svg", "bombilla amarilla"),
                Image("Image2", 3600, 1560, 480, 480)
                    .picture(":/horseshoe_magnet.svg", "imán de herradura rojo"),
                CommandButton("Command1", 1560, 1800, 1455, 495, "Volver").onClick(&AboutPage::back),
            },
    };
}

namespace {
// What a screen reader hears, beside the design: the name, the version and the team in one
// sentence, which the screen reader would pass over as short texts; the team's line is not read
// a second time as the window opens.
rt::Description heard() {
    const QString about = u"Kinetra 1.0. Este programa ha sido realizado por el Equipo de Kinetra."_s;
    return {
        .names = {{"Label2", "Este programa ha sido realizado por el Equipo de Kinetra."}},
        .title = u"Acerca de"_s, // without the caption's dots, which a screen reader spells out
        .window = about,
        .paragraphs = {u"Label2"_s},
    };
}
} // namespace

AboutPage::AboutPage() : Form(design(), heard()) {}

void AboutPage::back() {
    unload();
}

} // namespace kinetra
