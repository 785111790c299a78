// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"

namespace kinetra {

// Form2: the pressure calculator. It solves p = F / S for whichever of pressure, force and
// surface the student left to it, at every tick of its timer.
class PressureCalculator final : public Calculator {
public:
    PressureCalculator();
    static rt::FormDesign design();

private:
    rt::TextBox* unknown() const;
    void tick();
    void clearFields();

    rt::TextBox& force = textBox("Text1");
    rt::TextBox& surface = textBox("Text2");
    rt::TextBox& pressure = textBox("Text3");
};

} // namespace kinetra
