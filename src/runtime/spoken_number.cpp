// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/spoken_number.h"

#include <QRegularExpression>

namespace kinetra::rt {

// Splits a number text with one pattern into sign, mantissa and exponent and joins them again with
// Spanish words, dropping a plus sign.
QString spokenNumber(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^ *([+-]?)([0-9]*,?[0-9]*)(?:[eE]([+-]?)([0-9]+))? *$"));
    const QRegularExpressionMatch match = form.match(text);
    const QString mantissa = match.captured(2);
    // The pattern alone would also accept an empty text or a lone comma, so the mantissa must hold
    // a digit.
    if (!match.hasMatch() || !mantissa.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return text;
    QString spoken = match.captured(1) == QLatin1String("-") ? QStringLiteral("menos ") + mantissa : mantissa;
    if (match.hasCaptured(4)) {
        QString exponent = match.captured(4);
        // At least one digit stays: "1E-00" leaves "0", which the test below then says without
        // "menos".
        while (exponent.size() > 1 && exponent.front() == QLatin1Char('0'))
            exponent.remove(0, 1);
        spoken += QStringLiteral(" por 10 elevado a ");
        if (match.captured(3) == QLatin1String("-") && exponent != QLatin1String("0"))
            spoken += QStringLiteral("menos ");
        spoken += exponent;
    }
    return spoken;
}

} // namespace kinetra::rt
