// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explanations/storyboard.h"

namespace kinetra {

// Form14: two positive charges repel each other and move apart; then the sketch of
// Coulomb's law appears. "Más" shows four charges in space.
class CoulombVisualisation final : public Explanation {
public:
    CoulombVisualisation();
    static rt::FormDesign design();

private:
    static rt::Description heard();

    // What the phases watch: Q', which moves right, and the distance d, shown at the end.
    rt::Image& moving = image("Image1");
    rt::Label& distance = label("Label3");
    void more();
};

} // namespace kinetra
