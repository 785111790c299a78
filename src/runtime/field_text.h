// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field texts and numbers, for handlers: a text that is not a number, and a number that has no
// text (not finite, or so close to DBL_MAX that its 15-digit text lies beyond the double
// range), abandon the handler as an overflow does (see arithmetic.h). Free of widgets.

#include <QString>

namespace kinetra::rt {

double NumberFromText(const QString& text);

// What a field's text is to the program: nothing yet, a number, a text that is no number, or a
// number beyond the double range.
enum class Reading { Empty, Number, NotANumber, TooLarge };
Reading ReadingOf(const QString& text);
// What a screen reader hears of a text the program cannot read (NotANumber or TooLarge): "no es
// un número", "es un número demasiado grande"; empty for the others.
QString UnreadableReason(Reading reading);
QString TextFromNumber(double value);

} // namespace kinetra::rt
