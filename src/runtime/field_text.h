// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field texts and numbers, for handlers: a text that is not a number, and a number that is
// not finite, abandon the handler (see arithmetic.h). Free of widgets.

#include <QString>

namespace kinetra::rt {

double NumberFromText(const QString& text);
QString TextFromNumber(double value);

} // namespace kinetra::rt
