// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uniformly accelerated rectilinear motion: the abscissa reached and the motion's equation
// written out as text, both from the texts of the calculator's fields.

#include "runtime/arithmetic.h"
#include "runtime/field_text.h"

#include <QString>

namespace kinetra::physics {

// The abscissa reached at the final time, in metres, in the order of the formula
// x = x0 + v0·Δt + ½·a·Δt².
inline Real position(const QString& initialVelocity, const QString& initialAbscissa,
                     const QString& acceleration, const QString& initialTime, const QString& finalTime) {
    const Real dt = rt::NumberFromText(finalTime) - rt::NumberFromText(initialTime);
    const Real s = rt::NumberFromText(initialAbscissa) + rt::NumberFromText(initialVelocity) * dt;
    const Real h = 0.5 * rt::NumberFromText(acceleration);
    return s + h * power(dt, 2);
}

// The kilometres of a distance written in metres: read back from the metre text, so from
// its 15 significant digits.
inline Real kilometres(const QString& metres) {
    return rt::NumberFromText(metres) / 1000;
}

// The equation of the motion as a function of t, with the field texts put in as they stand.
// Only the one-character text "0" counts as zero and drops its term.
inline QString equation(const QString& initialAbscissa, const QString& initialVelocity,
                        const QString& acceleration, const QString& initialTime) {
    const QString& x0 = initialAbscissa;
    const QString& v0 = initialVelocity;
    const QString& a = acceleration;
    const QString& t0 = initialTime;
    if (x0.isEmpty() || v0.isEmpty() || a.isEmpty() || t0.isEmpty())
        return {};
    const QString zero = QStringLiteral("0");
    if (x0 == zero && v0 == zero)
        return a + " / 2" + " .(t- " + t0 + " )^2";
    if (x0 == zero)
        return v0 + " .( t - " + t0 + " ) " + " + " + a + " / 2" + " .(t- " + t0 + " )^2";
    if (v0 == zero)
        return x0 + " + " + a + " / 2" + " .(t- " + t0 + " )^2 ";
    return x0 + " + " + v0 + " .( t - " + t0 + " ) " + " + " + a + " / 2" + " .(t- " + t0 + " )^2";
}

} // namespace kinetra::physics
