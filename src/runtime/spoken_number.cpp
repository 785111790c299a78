// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/spoken_number.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kinetra::rt {

namespace {

// Whole numbers of a million and more by their size, as a voice says them whole: a long run of
// digits is otherwise read in groups ("398199000000000": "398 billones 199 mil millones").
QString bySize(const QString& digits) {
    // Leading zeros are dropped only on this copy, to judge the size. A short number goes back as
    // it came, zeros included: "007" stays "007", and the empty whole part of ",5" stays empty.
    QString trimmed = digits;
    while (trimmed.size() > 1 && trimmed.front() == QLatin1Char('0'))
        trimmed.remove(0, 1);
    // The upper limit keeps the number well within 64 bits and the count of billones to six digits
    // at most.
    if (trimmed.size() < 7 || trimmed.size() > 18)
        return digits;
    const qulonglong n = trimmed.toULongLong();
    // The long scale: a billón is a million millones. "398199000000000" splits into 398 billones,
    // 199000 millones and a rest of 0.
    const qulonglong billions = n / 1000000000000ULL, millions = n / 1000000ULL % 1000000ULL,
                     rest = n % 1000000ULL;
    QStringList said;
    if (billions > 0)
        said << QString::number(billions) + (billions == 1 ? u" billón"_s : u" billones"_s);
    if (millions > 0) {
        // Round thousands of millones are shortened from 10000 on: 199000 gives "199 mil
        // millones", while 2000 stays "2000 millones" and 12345 stays "12345 millones".
        if (millions >= 10000 && millions % 1000 == 0)
            said << QString::number(millions / 1000) + u" mil millones"_s;
        else
            said << QString::number(millions) + (millions == 1 ? u" millón"_s : u" millones"_s);
    }
    if (rest > 0)
        said << QString::number(rest);
    return said.join(QLatin1Char(' '));
}

} // namespace

bool endsInMillions(const QString& spoken) {
    return spoken.endsWith(QLatin1String("llones")) || spoken.endsWith(QLatin1String("llón"));
}

QString spokenNumber(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^ *([+-]?)([0-9]*,?[0-9]*)(?:[eE]([+-]?)([0-9]+))? *$"));
    const QRegularExpressionMatch match = form.match(text);
    const QString mantissa = match.captured(2);
    // The pattern lets every digit of the mantissa be absent, so "", "," and "E5" match it; the
    // search for a digit returns them unchanged.
    if (!match.hasMatch() || !mantissa.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return text;
    const qsizetype comma = mantissa.indexOf(QLatin1Char(','));
    // The comma stays with the decimals, which are never grouped: "1234567,5" is bySize("1234567")
    // followed by ",5". A leading "+" is dropped below.
    const QString whole =
        bySize(comma < 0 ? mantissa : mantissa.left(comma)) + (comma < 0 ? QString() : mantissa.mid(comma));
    QString spoken = match.captured(1) == QLatin1String("-") ? QStringLiteral("menos ") + whole : whole;
    if (match.hasCaptured(4)) {
        QString exponent = match.captured(4);
        while (exponent.size() > 1 && exponent.front() == QLatin1Char('0'))
            exponent.remove(0, 1);
        spoken += QStringLiteral(" por 10 elevado a ");
        // The zeros are trimmed before this test, so that "1E-00" ends in "0" and not in "menos
        // 0".
        if (match.captured(3) == QLatin1String("-") && exponent != QLatin1String("0"))
            spoken += QStringLiteral("menos ");
        spoken += exponent;
    }
    return spoken;
}

} // namespace kinetra::rt
