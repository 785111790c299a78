// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Weight: the force with which the Earth pulls a body on its surface.

#include "calculators/physics/constants.h"
#include "runtime/arithmetic.h"

namespace kinetra::physics {

// P = m x g: the weight in newtons of a mass in kilograms.
inline Real weight(Real mass) {
    return mass * gravity;
}

} // namespace kinetra::physics
