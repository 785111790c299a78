// SPDX-License-Identifier: GPL-3.0-or-later
// Form13: the velocity calculator.
#include "calculators/velocity_calculator.h"

#include "calculators/physics/velocity.h"
#include "explanations/velocity_example.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Lays out the form for V = V₀ + a.Δt and keeps the result current by polling: a one-second timer
// reads the three input boxes, and no handler is tied to an edit. The constructor hands the layout
// and the spoken texts to the base class; from then on the timer and the buttons drive the
// handlers. Control names such as "Text1" tie together the layout, the spoken texts and the fields
// of the class, so a renamed control has to change in all three.
rt::FormDesign VelocityCalculator::design() {
    using namespace rt::design;
    // Text4 is locked because tick() writes the result there. Box and label numbers do not run in
    // step: Text1 goes with Label2, Text2 with Label3, Text3 with Label4 and Text4 with Label8.
    // The designated initialisers must keep the order in which FormDesign declares its members, or
    // this does not compile.
    return {
        .name = u"Form13"_s,
        .caption = u"Velocidad"_s,
        .left = 1380,
        .top = 2295,
        .width = 6720,
        .height = 2670,
        .border = BorderStyle::FixedDialog,
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Command1"_s, u"Command2"_s,
                     u"Command3"_s},
        .controls =
            {
                ClearButton("Command3", 5640, 1440).onClick(&VelocityCalculator::clearFields),
                Timer("Timer1", 1000).onTimer(&VelocityCalculator::tick),
                CommandButton("Command2", 6120, 1440, 495, 495, "?")
                    .font(Sans, 18)
                    .named("Ejemplo de velocidad") // what it opens: "?" alone is not spoken
                    .onClick(&VelocityCalculator::showExample),
                CommandButton("Command1", 5520, 720, 1095, 495, "Volver").onClick(&VelocityCalculator::back),
                TextBox("Text4", 4080, 2160, 1575, 375).locked().labelledBy("Label8"),
                TextBox("Text3", 1440, 2160, 1455, 375).labelledBy("Label4"),
                TextBox("Text2", 1800, 1560, 1455, 375).labelledBy("Label3"),
                TextBox("Text1", 720, 720, 1455, 375).labelledBy("Label2"),
                Image("Image1", 3000, 720, 2310, 585)
                    .picture(":/formula_velocity.svg", "fórmula V = V₀ + a.Δt"),
                // The exponent of the acceleration unit: Label6 and Label10 read m/s².
                Label("Label10", 3840, 1560, 135, 255, "2"),
                Label("Label9", 5760, 2160, 450, 360, "m/s").autoSize().font(Sans, 13.5),
                Label("Label8", 4200, 1800, 1275, 360, "Velocidad").autoSize().font(Sans, 13.5),
                Label("Label7", 3000, 2160, 135, 360, "s").autoSize().font(Sans, 13.5),
                Label("Label6", 3360, 1560, 450, 360, "m/s").autoSize().font(Sans, 13.5),
                Label("Label5", 2280, 720, 495, 375, "m/s").font(Sans, 13.5),
                Label("Label4", 360, 2160, 930, 360, "tiempo:").autoSize().font(Sans, 13.5),
                Label("Label3", 120, 1560, 1545, 360, "aceleración:").autoSize().font(Sans, 13.5),
                Label("Label2", 240, 720, 435, 360, "V₀:").autoSize().font(Sans, 13.5),
                Label("Label1", 120, 0, 6615, 495,
                      "        En un movimiento uniformemente acelerado, la velocidad final es la velocidad "
                      "inicial más la aceleración por el tiempo transcurrido.")
                    .font(Sans, 9.75),
            },
    };
}

namespace {
// What a screen reader says of the form, beside its design.
rt::Description heard() {
    // Label6 shows only "m/s", its exponent being the separate Label10, so its spoken name carries
    // the whole unit.
    return {
        .names =
            {
                {"Text1", "Velocidad inicial, en metros por segundo"},
                {"Text2", "Aceleración, en metros por segundo al cuadrado"},
                {"Text3", "Tiempo, en segundos"},
                {"Text4", "Velocidad final, en metros por segundo"},
                {"Image1", "Fórmula. V igual a V cero más a por incremento de t"},
                {"Label5", "metros por segundo"},
                {"Label6", "metros por segundo al cuadrado"},
                {"Label9", "metros por segundo"},
            },
        .opening = u"Fórmula. V igual a V cero más a por incremento de t."_s,
        .numbers = {u"Text1"_s, u"Text2"_s, u"Text3"_s},
        .watches = {Announced("Text4", "Velocidad final", "metros por segundo")},
        .presses = {Cleared("Command3")},
        .paragraphs = {u"Label5"_s, u"Label6"_s, u"Label9"_s},
    };
}
} // namespace

// The base is built before the fields, whose initialisers look up "Text1" to "Text4" by name; the
// design must therefore reach the base first.
VelocityCalculator::VelocityCalculator() : Calculator(design(), heard()) {}

// The velocity reached, once all three values are typed; nothing while one of them is missing.
void VelocityCalculator::tick() {
    // needs() names the three inputs before number() reads them. All three values are of type
    // Real, so swapped arguments would still compile: 5, 2 and 3 give 5 + 2 x 3 = 11, but with the
    // first two exchanged 2 + 5 x 3 = 17. The physics:: prefix is required, as plain finalVelocity
    // is the text box here.
    compute({finalVelocity}, [this] {
        needs({initialVelocity, acceleration, time});
        const Real v0 = number(initialVelocity);
        const Real a = number(acceleration);
        const Real t = number(time);
        write(finalVelocity, physics::finalVelocity(v0, a, t));
    });
}

void VelocityCalculator::clearFields() {
    // The result goes too, so that it does not outlive its inputs until the next tick, up to a
    // second later.
    clear({initialVelocity, acceleration, time, finalVelocity});
}

void VelocityCalculator::showExample() {
    show<VelocityExample>();
}

} // namespace kinetra
