// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form16: the velocity example. Two cars drive right and a cloud drifts left at the same
// speed, labelled 25 m/s and -25 m/s; the close box acts as "Volver".
class VelocityExample final : public Explanation {
public:
    VelocityExample();
    static rt::FormDesign design();

private:
    static rt::Description heard();

    // What the phases watch: the car, the cloud, and the timer that moves them.
    rt::Image& car = image("Image1");
    rt::Image& cloud = image("Image2");
    rt::Timer& motion = timer("Timer1");
};

} // namespace kinetra
