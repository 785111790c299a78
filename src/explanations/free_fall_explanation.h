// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form12: the free-fall explanation. A snowflake falls under gravity and lands, flattened,
// on a strip of floor.
class FreeFallExplanation final : public Explanation {
public:
    FreeFallExplanation();
    static rt::FormDesign design();
};

} // namespace kinetra
