// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pressure is the force on each unit of surface: p = F / S, solved for whichever is missing.

#include "runtime/arithmetic.h"

namespace kinetra::physics {

// p = F / S
inline Real pressure(Real force, Real surface) {
    return force / surface;
}

// F = p x S
inline Real forceFromPressure(Real pressure, Real surface) {
    return pressure * surface;
}

// S = F / p
inline Real surfaceFromPressure(Real force, Real pressure) {
    return force / pressure;
}

} // namespace kinetra::physics
