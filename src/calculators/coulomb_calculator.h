// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/inverse_square_calculator.h"

namespace kinetra {

// Form4: the force between two point charges, F = K (Q x Q') / d².
class CoulombCalculator final : public InverseSquareCalculator {
public:
    CoulombCalculator();
    static rt::FormDesign design();

private:
    static Law law();
    void explain();
};

} // namespace kinetra
