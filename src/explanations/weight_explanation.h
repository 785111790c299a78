// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form11: the weight explanation, a still page: a car of 2000 kg, g and its weight of 19600 N.
class WeightExplanation final : public Explanation {
public:
    WeightExplanation();
    static rt::FormDesign design();
};

} // namespace kinetra
