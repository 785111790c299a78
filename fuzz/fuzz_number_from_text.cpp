// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes NumberFromText: a text is accepted exactly when it follows the field grammar, an
// accepted text gives a finite double, and that double is the one nearest to the text's
// decimal value (as the C library's correctly rounding strtod reads the same number).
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
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "NumberFromText: %s for \"%.*s\"\n", what, int(text.size()), text.data());
    std::abort();
}

// The text rewritten for strtod: no blanks, a point for the comma. Sets `overflows` when the
// value is beyond the double range.
double referenceValue(std::string_view text, bool& overflows) {
    std::string c;
    for (char ch : text)
        if (ch != ' ')
            c += ch == ',' ? '.' : ch;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(c.c_str(), &end);
    overflows = errno == ERANGE && std::isinf(value);
    if (end != c.c_str() + c.size())
        fail("strtod disagrees about the grammar", text);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = kinetra::NumberFromText(text);
    const bool grammatical = kinetra::fuzz::isFieldNumber(text);

    if (value && !std::isfinite(*value))
        fail("not finite", text);
    if (!grammatical) {
        if (value)
            fail("accepted outside the grammar", text);
        return 0;
    }

    bool overflows = false;
    const double expected = referenceValue(text, overflows);
    if (overflows) {
        if (value)
            fail("accepted beyond the double range", text);
        return 0;
    }
    if (!value)
        fail("refused a number in the double range", text);
    // Bit for bit, so that the sign of zero counts too.
    if (std::memcmp(&*value, &expected, sizeof expected) != 0)
        fail("not the nearest double", text);
    return 0;
}
