// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit converter's four pairs of units, each way. These constants and no others:
// 9.8 N per kp, 101325 Pa per atm, 273 between °C and K.

#include "runtime/arithmetic.h"

namespace kinetra::physics {

// Speed: km/h and m/s.
inline Real metresPerSecondFromKmPerHour(Real x) {
    return (x * 1000) / 3600;
}
inline Real kmPerHourFromMetresPerSecond(Real x) {
    return (x * 3600) / 1000;
}

// Force: kp and N.
inline Real newtonsFromKiloponds(Real x) {
    return x * 9.8;
}
inline Real kilopondsFromNewtons(Real x) {
    return x / 9.8;
}

// Pressure: atm and Pa.
inline Real pascalsFromAtmospheres(Real x) {
    return x * 101325;
}
inline Real atmospheresFromPascals(Real x) {
    return x / 101325;
}

// Temperature: °C and K.
inline Real kelvinFromCelsius(Real x) {
    return x + 273;
}
inline Real celsiusFromKelvin(Real x) {
    return x - 273;
}

} // namespace kinetra::physics
