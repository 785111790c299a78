// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"

namespace kinetra {

// Form13: the velocity calculator. The final velocity follows the initial velocity,
// acceleration and time typed, every second.
class VelocityCalculator final : public Calculator {
public:
    VelocityCalculator();
    static rt::FormDesign design();

private:
    void tick();
    void clearFields();
    void showExample();

    rt::TextBox& initialVelocity = textBox("Text1");
    rt::TextBox& acceleration = textBox("Text2");
    rt::TextBox& time = textBox("Text3");
    rt::TextBox& finalVelocity = textBox("Text4");
};

} // namespace kinetra
