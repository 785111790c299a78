// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Weight: the force with which the Earth pulls a body on its surface.

#include "runtime/arithmetic.h"

namespace kinetra::physics {

// The acceleration of gravity at the Earth's surface, in metres per second squared.
inline constexpr double Gravity = 9.8;

// P = m x g: the weight in newtons of a mass in kilograms.
inline Real weight(Real mass) {
    return mass * Gravity;
}

} // namespace kinetra::physics
