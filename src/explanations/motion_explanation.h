// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form10: the accelerated-motion explanation. A car slows down in four steps along a road
// while traffic lights mark the phases; "Caída libre" opens the free-fall explanation.
class MotionExplanation final : public Explanation {
public:
    MotionExplanation();
    static rt::FormDesign design();

protected:
    void load() override;

private:
    void stopAndBack();
    void showFreeFall();
};

} // namespace kinetra
