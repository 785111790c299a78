// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/field_text.h"

#include "runtime/arithmetic.h"
#include "runtime/number_text.h"

#include <optional>
#include <string>

namespace kinetra::rt {

// Converts between field text and double through the std::string converters of number_text.h; when
// a converter gives no value, abandon() ends the handler, so the optional is dereferenced only
// when filled.
double NumberFromText(const QString& text) {
    const std::optional<double> value = kinetra::NumberFromText(text.toStdString());
    if (!value)
        abandon();
    return *value;
}

QString TextFromNumber(double value) {
    const std::optional<std::string> text = kinetra::TextFromNumber(value);
    if (!text)
        abandon();
    return QString::fromStdString(*text);
}

} // namespace kinetra::rt
