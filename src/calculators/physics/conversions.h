// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit converter's four pairs of units, each way. These constants and no others:
// 9.8 N per kp, 101325 Pa per atm, 273 between °C and K.

#include "calculators/physics/constants.h"
#include "runtime/arithmetic.h"

namespace kinetra::physics {

// Pascals in an atmosphere (Pa/atm).
inline constexpr double pascalsPerAtmosphere = 101325;
// The kelvins of 0 °C (K), as the converter teaches it.
inline constexpr double kelvinAtZeroCelsius = 273;

// Speed: km/h and m/s.
inline Real metresPerSecondFromKmPerHour(Real x) {
    return (x * metresPerKilometre) / secondsPerHour;
}
inline Real kmPerHourFromMetresPerSecond(Real x) {
    return (x * secondsPerHour) / metresPerKilometre;
}

// Force: kp and N.
inline Real newtonsFromKiloponds(Real x) {
    return x * gravity;
}
inline Real kilopondsFromNewtons(Real x) {
    return x / gravity;
}

// Pressure: atm and Pa.
inline Real pascalsFromAtmospheres(Real x) {
    return x * pascalsPerAtmosphere;
}
inline Real atmospheresFromPascals(Real x) {
    return x / pascalsPerAtmosphere;
}

// Temperature: °C and K.
inline Real kelvinFromCelsius(Real x) {
    return x + kelvinAtZeroCelsius;
}
inline Real celsiusFromKelvin(Real x) {
    return x - kelvinAtZeroCelsius;
}

// Absolute zero, below which no temperature lies: 0 K, so -273 °C with the converter's 273.
inline bool possibleKelvin(Real kelvin) {
    return kelvin >= 0.0;
}
inline bool possibleCelsius(Real celsius) {
    return celsius >= -kelvinAtZeroCelsius;
}

} // namespace kinetra::physics
