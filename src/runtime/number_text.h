// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number text: how Kinetra reads a number from a field and writes one back.
// Decimal comma, no digit grouping, at most 15 significant digits, exponent form
// ("2,345E+15") outside the fixed range. Free of widgets and of the C locale: the same text
// means the same number whatever the system's language settings are.

#include <optional>
#include <string>
#include <string_view>

namespace kinetra {

// Reads a field text (UTF-8). Accepts: optional blanks, an optional "+" or "-", digits with
// at most one "," (at least one digit in all, so ",5" and "5," are fine), an optional exponent
// ("E" or "e", optional sign, at least one digit), optional blanks. Only the ASCII space is a
// blank and only the ASCII digits are digits. Anything else fails: a point, tabs, any
// non-ASCII character, "NaN", "inf", "0x1A". A value beyond the double range fails; a value
// too small for a double reads as zero, keeping its sign. The result is the double nearest to
// the exact decimal value, however long the text. Never throws.
std::optional<double> NumberFromText(std::string_view text);

// Whether a text that NumberFromText refuses is written as a number all the same, one whose
// value lies beyond the double range ("1E999", "-2E400"): too large for the program, not "not a
// number".
bool NumberTooLarge(std::string_view text);

// Writes a finite double rounded to 15 significant digits. Decimal exponents -4 to 14 (after
// rounding) are written in fixed notation ("29,4", "0,0001", "123456789012345"), others as
// "d,dddE+dd" ("1E-05", "6,67E-11", "1,23456789012346E+15"); trailing zeros are dropped and
// there is no digit grouping. Zero and negative zero are written "0".
// Reading the text back gives the value rounded to 15 digits. There is no text for infinity
// and NaN, nor for the few doubles next to DBL_MAX, whose rounded value ("1,79769313486232E+308")
// lies beyond the double range: to the caller, these are an overflow. At the other end nothing is
// lost: the smallest subnormal is written "4,94065645841247E-324", which reads back as itself.
std::optional<std::string> TextFromNumber(double value);

// The most significant digits a number text has.
inline constexpr int kSignificantDigits = 15;

// The same value with fewer digits, for a field too narrow for the whole text: the 15-digit
// text rounded half away from zero to `digits` significant digits (1 to 15), in the notation
// TextFromNumber chooses, except that a value whose integer part has more digits than are kept
// is written in exponent form: 27,7777777777778 to 6 digits is "27,7778", 1,98483795166016E+20
// to 7 is "1,984838E+20", 123456789012345 to 4 is "1,235E+14". With 15 digits it is
// TextFromNumber(value). Empty for a value that is not finite.
std::string TextFromNumber(double value, int digits);

} // namespace kinetra
