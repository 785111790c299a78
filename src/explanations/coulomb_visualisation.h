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
    void more();
};

} // namespace kinetra
