// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Heat given off or taken in by a body: q = c . m . (t2 - t1), and the specific heats of
// twelve materials.

#include "runtime/arithmetic.h"

#include <array>
#include <string_view>

namespace kinetra::physics {

// q = (m x c) x (t2 - t1): mass times specific heat first, then times the temperature
// difference, final minus initial. A final temperature below the initial one gives a
// negative q (energy given off).
inline Real heat(Real mass, Real specificHeat, Real finalTemperature, Real initialTemperature) {
    return (mass * specificHeat) * (finalTemperature - initialTemperature);
}

// A material of the list: the text the list shows and the specific heat (J/(kg·K)) written
// into the field. Both are fixed texts (UTF-8); the value is not cut out of the item.
struct Material {
    std::string_view item;
    std::string_view specificHeat;
};

inline constexpr std::array<Material, 12> materials{{
    {"Agua: 4180", "4180"},
    {"Alcohol: 2508", "2508"},
    {"Aluminio: 894", "894"},
    {"Cobre: 389", "389"},
    {"Glicerina: 2340", "2340"},
    {"Hielo: 2090", "2090"},
    {"Hierro: 450", "450"},
    {"Latón: 393", "393"},
    {"Mercurio: 138", "138"},
    {"Plata: 234", "234"},
    {"Plomo: 129", "129"},
    {"Vidrio: 836", "836"},
}};

} // namespace kinetra::physics
