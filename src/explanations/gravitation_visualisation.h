// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form22: two masses attract each other and move together; then the sketch of Newton's law
// of gravitation appears.
class GravitationVisualisation final : public Explanation {
public:
    GravitationVisualisation();
    static rt::FormDesign design();

private:
    static rt::Description heard();

    // What the phases watch: the planet M', which moves left, and the distance d, shown at the end.
    rt::Image& moving = image("Image1");
    rt::Label& distance = label("Label3");
};

} // namespace kinetra
