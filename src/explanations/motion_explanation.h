// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form10: the accelerated-motion explanation. A car brakes steadily along a road until it stands,
// while traffic lights mark the phases; "Caída libre" opens the free-fall explanation.
class MotionExplanation final : public Explanation {
public:
    MotionExplanation();
    static rt::FormDesign design();

protected:
    void load() override;

private:
    static rt::Description heard();
    void stopAndBack();
    void showFreeFall();

    // The storyboard's timers, in the order the lights change.
    rt::Timer& underGreen = timer("t1"); // the car's pace until the amber light
    rt::Timer& toAmber = timer("t2");
    rt::Timer& underAmber = timer("t3");
    rt::Timer& toRed = timer("t4");
    rt::Timer& toStop = timer("t5");
    rt::Timer& underRed = timer("t6");
    rt::Timer& spare = timer("t7"); // never enabled
    // The lights after the first red one.
    rt::Image& amberLight = image("s2");
    rt::Image& redLight = image("s3");
};

} // namespace kinetra
