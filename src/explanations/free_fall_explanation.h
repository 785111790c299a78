// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form12: the free-fall explanation. A ball falls under gravity and lands, squashed flat,
// on a strip of floor.
class FreeFallExplanation final : public Explanation {
public:
    FreeFallExplanation();
    static rt::FormDesign design();

private:
    static rt::Description heard();

    // What the phases watch: the falling body, and the dome it shows once landed.
    rt::Image& body = image("Image1");
    rt::Image& landed = image("Image2");
};

} // namespace kinetra
