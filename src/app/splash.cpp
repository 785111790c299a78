// SPDX-License-Identifier: GPL-3.0-or-later
// Form23: the start-up form.
#include "app/splash.h"

#include "app/main_window.h"

namespace kinetra {

using namespace Qt::StringLiterals;

rt::FormDesign Splash::design() {
    using namespace rt::design;
    return {
        .name = u"Form23"_s,
        .caption = u""_s,
        .width = 7035,
        .height = 2685,
        .border = BorderStyle::FixedDialog,
        .controls =
            {
                Image("Image1", 0, 0, 3600, 2700)
                    .picture(":/earth_from_space.svg", "la Tierra vista desde el espacio"),
                Label("Label1", 3840, 720, 3000, 435, "Kinetra  1.0").font(Sans, 18).autoSize(),
                Label("Label2", 4680, 1200, 2190, 360, "Física elemental").font(Sans, 13.5).autoSize(),
                Label("Label4", 4080, 1680, 2895, 855, "      Este programa ha sido desarrollado por:")
                    .font(Sans, 9.75),
                Label("Label5", 4320, 2280, 2415, 375, "Equipo de Kinetra")
                    .font(Sans, 9.75)
                    .foreColor(qRgb(64, 64, 0)),
                Timer("Timer2", 4000).onTimer(&Splash::handOver),
            },
    };
}

namespace {
// What a screen reader hears, beside the design: its short lines, which a screen reader passes
// over as the window opens, in one sentence.
rt::Description heard() {
    return {
        .names = {{"Label4", "Este programa ha sido desarrollado por"}},
        .window =
            u"Kinetra 1.0, física elemental. Este programa ha sido desarrollado por el Equipo de Kinetra."_s,
    };
}
} // namespace

Splash::Splash() : Form(design(), heard()) {}

void Splash::handOver() {
    unload();
    show<MainWindow>();
}

} // namespace kinetra
