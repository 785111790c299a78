// SPDX-License-Identifier: GPL-3.0-or-later
// The force tick and the distance message shared by Form4 and Form21.
#include "calculators/inverse_square_calculator.h"

#include "calculators/physics/forces.h"

#include <utility>

namespace kinetra {

InverseSquareCalculator::InverseSquareCalculator(const rt::FormDesign& design, Law law)
    : Calculator(design), law_(std::move(law)) {}

void InverseSquareCalculator::recompute() {
    // A missing input writes nothing: the force on display stays.
    if (isEmpty("Text3") || isEmpty("Text1") || isEmpty("Text2"))
        return;
    // The distance is tested before the charges or masses are read.
    const Real distance = number("Text3");
    if (!physics::isSeparation(distance)) {
        refuseDistance();
        return;
    }
    const Real constant = law_.constant();
    const Real first = number("Text1");
    const Real second = number("Text2");
    write("Text4", physics::inverseSquareForce(constant, first, second, distance));
}

void InverseSquareCalculator::clearFields() {
    clear({"Text1", "Text2", "Text3", "Text4"});
}

void InverseSquareCalculator::refuseDistance() {
    // The timer rests while the message is open, so that only one box is ever shown; the
    // fields are emptied once it is closed, and the ticks start again from then.
    timer("Timer1").setEnabled(false);
    messageBox(law_.refusal, law_.style, law_.title, [this] {
        clearFields();
        timer("Timer1").setEnabled(true);
    });
}

} // namespace kinetra
