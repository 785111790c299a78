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
};

} // namespace kinetra
