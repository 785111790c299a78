// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Velocity in uniformly accelerated motion.

#include "runtime/arithmetic.h"

namespace kinetra::physics {

// V = Vo + a.Δt: the velocity (m/s) reached from an initial velocity (m/s) after a time (s)
// at a constant acceleration (m/s²); the product first, then the sum.
inline Real finalVelocity(Real initial, Real acceleration, Real time) {
    return initial + acceleration * time;
}

} // namespace kinetra::physics
