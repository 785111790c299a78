// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form15: four positive charges in space repel each other and fly apart towards the four
// corners; then the arrows and the closing text appear.
class ChargesInSpace final : public Explanation {
public:
    ChargesInSpace();
    static rt::FormDesign design();
};

} // namespace kinetra
