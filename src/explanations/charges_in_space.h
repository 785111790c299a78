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

private:
    static rt::Description heard();

    // What the phases watch: Q1, which sets off towards its corner, and the closing paragraph.
    rt::Image& firstCharge = image("Image5");
    rt::Label& closing = label("Label1");
};

} // namespace kinetra
