// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The constants that more than one calculator uses, each once, with its unit. The texts that
// show them to the student ("9,8" for a free fall, "P = 19600 N") are written as the student
// reads them, where they are shown.

namespace kinetra::physics {

// The acceleration of gravity at the Earth's surface, in m/s²: the newtons that a kilogram
// weighs, so also the newtons in a kilopond.
inline constexpr double gravity = 9.8;

// Metres in a kilometre (m/km) and seconds in an hour (s/h).
inline constexpr double metresPerKilometre = 1000;
inline constexpr double secondsPerHour = 3600;

} // namespace kinetra::physics
