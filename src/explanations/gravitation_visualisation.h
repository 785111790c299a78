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
};

} // namespace kinetra
