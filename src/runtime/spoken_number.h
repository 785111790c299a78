// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number text as a screen reader should say it. Free of widgets.

#include <QString>

namespace kinetra::rt {

// The exponent form in words, the sign of the number and of its exponent said as "menos":
// "6,67E-11" is "6,67 por 10 elevado a menos 11", "1E+20" "1 por 10 elevado a 20", "-5" "menos 5".
// The exponent loses its leading zeros ("1E-05": "1 por 10 elevado a menos 5"). A text in fixed
// notation keeps its digits and comma; a text that is no number text is returned as it is.
// A whole part of a million or more is said by its size: "2000000000" is "2000 millones",
// "398199000000000" "398 billones 199 mil millones", "1234567,5" "1 millón 234567,5".
QString spokenNumber(const QString& text);
// A number said so ends in "millones" or "billones": a unit after it takes "de".
bool endsInMillions(const QString& spoken);

} // namespace kinetra::rt
