// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inverse-square forces: Coulomb's law between two point charges and Newton's law of
// gravitation between two point masses.

#include "runtime/arithmetic.h"

namespace kinetra::physics {

// K = 9 × 10^9 N·m²/C², as 9 times 10 raised to the power 9.
inline Real coulombConstant() {
    return Real(9) * power(10, 9);
}

// G = 6,67 × 10^-11 N·m²/kg², as 6,67 times 10 raised to the power -11.
inline Real gravitationalConstant() {
    return Real(6.67) * power(10, -11);
}

// Only a distance greater than zero separates two bodies.
inline bool isSeparation(Real distance) {
    return distance > 0.0;
}

// constant × (first × second) / distance², worked out in this order: the product of the two
// quantities, the square of the distance, the product divided by the square, and that
// quotient times the constant.
inline Real inverseSquareForce(Real constant, Real first, Real second, Real distance) {
    const Real product = first * second;
    const Real square = distance * distance;
    const Real quotient = product / square;
    return quotient * constant;
}

} // namespace kinetra::physics
