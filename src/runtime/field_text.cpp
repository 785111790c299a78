// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/field_text.h"

#include "runtime/arithmetic.h"
#include "runtime/number_text.h"

#include <optional>
#include <string>

namespace kinetra::rt {

double NumberFromText(const QString& text) {
    // The kinetra:: qualifier is needed, as the plain name would find this function itself.
    const std::optional<double> value = kinetra::NumberFromText(text.toStdString());
    // abandon() leaves the handler, so the value is read only when there is one.
    if (!value)
        abandon();
    return *value;
}

// Empty is settled before parsing, so a blank field is not reported as a text that is no number.
Reading ReadingOf(const QString& text) {
    if (text.isEmpty())
        return Reading::Empty;
    const std::string utf8 = text.toStdString();
    if (kinetra::NumberFromText(utf8))
        return Reading::Number;
    // Only a text that failed to parse gets here, and the size test tells the two failures apart.
    return kinetra::NumberTooLarge(utf8) ? Reading::TooLarge : Reading::NotANumber;
}

QString UnreadableReason(Reading reading) {
    switch (reading) {
    case Reading::NotANumber:
        return QStringLiteral("no es un número");
    case Reading::TooLarge:
        return QStringLiteral("es un número demasiado grande");
    case Reading::Empty:
    case Reading::Number:
        break;
    }
    return {};
}

QString TextFromNumber(double value) {
    const std::optional<std::string> text = kinetra::TextFromNumber(value);
    if (!text)
        abandon();
    return QString::fromStdString(*text);
}

} // namespace kinetra::rt
