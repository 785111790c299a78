// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uniformly accelerated rectilinear motion: the abscissa reached, in metres and in kilometres.

#include "calculators/physics/constants.h"
#include "runtime/arithmetic.h"

namespace kinetra::physics {

// The abscissa reached at the final time, in metres, in the order of the formula
// x = x0 + v0·Δt + ½·a·Δt²: Δt = t - t0 first, then x0 + v0·Δt, then ½·a, then the sum with
// ½·a times Δt squared.
inline Real position(Real initialAbscissa, Real initialVelocity, Real acceleration, Real initialTime,
                     Real finalTime) {
    const Real dt = finalTime - initialTime;
    const Real s = initialAbscissa + initialVelocity * dt;
    const Real h = 0.5 * acceleration;
    return s + h * power(dt, 2);
}

// The kilometres of a distance in metres.
inline Real kilometres(Real metres) {
    return metres / metresPerKilometre;
}

} // namespace kinetra::physics
