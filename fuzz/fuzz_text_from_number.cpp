// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes TextFromNumber with the bits of a double: a finite value is written in the result
// grammar, in fixed notation exactly for decimal exponents -4 to 14, and reads back as the
// value rounded to 15 significant digits; a value that is not finite, or whose rounded value
// lies beyond the double range, gives no text.
#include "fuzz/grammar.h"
#include "runtime/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, double value, const std::string& text) {
    std::fprintf(stderr, "TextFromNumber: %s for %.17g (\"%s\")\n", what, value, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    const std::optional<std::string> written = kinetra::TextFromNumber(value);

    if (!std::isfinite(value)) {
        if (written)
            fail("a text for a value that is not finite", value, *written);
        return 0;
    }

    // The value rounded to 15 significant digits, and its decimal exponent, by printf.
    char rounded[40];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    const int exponent = std::atoi(std::strchr(rounded, 'e') + 1);
    errno = 0;
    const double expected = std::strtod(rounded, nullptr);
    // Only the doubles next to DBL_MAX round to a value beyond the range; they have no text.
    if (errno == ERANGE && std::isinf(expected)) {
        if (written)
            fail("a text beyond the double range", value, *written);
        return 0;
    }
    if (!written)
        fail("no text", value, {});
    const std::string& text = *written;

    int textExponent = 0;
    if (!kinetra::fuzz::isResultText(text, textExponent))
        fail("outside the result grammar", value, text);
    if (value != 0.0 && textExponent != exponent)
        fail("the wrong decimal exponent", value, text);

    const std::optional<double> back = kinetra::NumberFromText(text);
    if (!back)
        fail("not readable", value, text);
    // Negative zero reads back from "0" as positive zero; every other value keeps its bits.
    if (*back != expected || (expected != 0.0 && std::signbit(*back) != std::signbit(expected)))
        fail("not the value rounded to 15 digits", value, text);
    return 0;
}
