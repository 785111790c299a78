// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"

namespace kinetra {

// Form3: the weight calculator. The weight follows the typed mass every half second.
class WeightCalculator final : public Calculator {
public:
    WeightCalculator();
    static rt::FormDesign design();

private:
    void tick();
    void clearFields();
    void showExplanation();

    rt::TextBox& mass = textBox("Text1");
    rt::TextBox& weight = textBox("Text2");
};

} // namespace kinetra
