// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/inverse_square_calculator.h"

namespace kinetra {

// Form21: the force between two point masses, F = G (m x m') / d².
class GravitationCalculator final : public InverseSquareCalculator {
public:
    GravitationCalculator();
    static rt::FormDesign design();

private:
    static Law law();
    void explain();
};

} // namespace kinetra
