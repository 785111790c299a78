// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field texts and numbers, for handlers: a text that is not a number, and a number that has no
// text (not finite, or so close to DBL_MAX that its 15-digit text lies beyond the double
// range), abandon the handler as an overflow does (see arithmetic.h). Free of widgets.

#include <QString>

namespace kinetra::rt {

double NumberFromText(const QString& text);
QString TextFromNumber(double value);

} // namespace kinetra::rt
