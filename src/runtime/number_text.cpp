// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kinetra {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Significant digits handed to std::from_chars. A number halfway between two neighbouring
// doubles never has more than 768 significant digits, so the first 800 digits plus one
// nonzero digit standing for everything cut off decide the rounding exactly as the whole
// text would.
constexpr std::size_t kKeptDigits = 800;

// The exponent read from the text stops growing here. No text that fits in memory has enough
// digits to bring an exponent this large back into the double range, so the outcome (too large,
// or zero) is the same as with the exact exponent, and the arithmetic stays far from int64_t
// overflow.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// Outside these decimal exponents of the leading digit the result is known without converting:
// above 10^309 every value overflows, below 10^-330 every value reads as zero. In between,
// std::from_chars decides.
constexpr std::int64_t kHighestTried = 310;
constexpr std::int64_t kLowestTried = -330;

// The largest double, 1,7976931348623157E+308, cut (not rounded) to the 15 significant digits
// that TextFromNumber writes. A rounded value with these digits or fewer lies within the double
// range; one above them does not.
constexpr int kLargestExponent = 308;
constexpr std::string_view kLargestDigits = "179769313486231";

// Reads the text from begin to end, "-dddde-123" with at most kKeptDigits + 1 digits, as the
// double nearest to it. A value too large is a failure, one too small for a double is zero;
// belowOne tells which of the two a value out of range is.
#if KINETRA_FLOAT_FROM_CHARS
std::optional<double> ReadScientific(const char* begin, char* end, bool negative, bool belowOne) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (belowOne)
            return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}
#else
// Where the C++ library has no floating-point std::from_chars, the C library's strtod, which is
// correctly rounded too. The text has no decimal point, so the locale plays no part; it ends
// in a terminating zero that the caller's buffer has room for.
std::optional<double> ReadScientific(const char* begin, char* end, bool negative, bool /*belowOne*/) {
    *end = '\0';
    char* stop = nullptr;
    const double value = std::strtod(begin, &stop);
    if (stop != end || std::isinf(value) || std::isnan(value))
        return std::nullopt;
    if (value == 0.0)
        return negative ? -0.0 : 0.0;
    return value;
}
#endif

} // namespace

namespace {

// A text read: its value, or none; and, with none, whether the text is a number too large.
struct Reading {
    std::optional<double> value;
    bool tooLarge = false;
};

Reading Read(std::string_view text) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    const auto skipBlanks = [&] {
        while (pos < end && text[pos] == ' ')
            ++pos;
    };

    skipBlanks();

    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The digits before and after the comma, as two ranges of the text.
    const std::size_t intBegin = pos;
    while (pos < end && IsDigit(text[pos]))
        ++pos;
    const std::size_t intLength = pos - intBegin;
    std::size_t fracBegin = pos;
    std::size_t fracLength = 0;
    if (pos < end && text[pos] == ',') {
        ++pos;
        fracBegin = pos;
        while (pos < end && IsDigit(text[pos]))
            ++pos;
        fracLength = pos - fracBegin;
    }
    if (intLength + fracLength == 0)
        return {};

    std::int64_t exponent = 0;
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        const std::size_t exponentBegin = pos;
        while (pos < end && IsDigit(text[pos])) {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (pos == exponentBegin)
            return {};
        if (exponentNegative)
            exponent = -exponent;
    }

    skipBlanks();
    if (pos != end)
        return {};

    // The mantissa digits run through both ranges as if the comma were not there.
    const std::size_t digitCount = intLength + fracLength;
    const auto digitAt = [&](std::size_t i) {
        return i < intLength ? text[intBegin + i] : text[fracBegin + (i - intLength)];
    };

    std::size_t first = 0;
    while (first < digitCount && digitAt(first) == '0')
        ++first;
    if (first == digitCount)
        return {negative ? -0.0 : 0.0};
    std::size_t last = digitCount; // one past the last nonzero digit
    while (digitAt(last - 1) == '0')
        --last;

    // Decimal exponent of the leading significant digit: "0,05" has -2, "123" has 2.
    const std::int64_t leading =
        exponent + static_cast<std::int64_t>(intLength) - static_cast<std::int64_t>(first) - 1;
    if (leading > kHighestTried)
        return {std::nullopt, true};
    if (leading < kLowestTried)
        return {negative ? -0.0 : 0.0};

    // Rebuild the number as "-dddd...e-123", its significant digits as a whole number and no
    // decimal point, which reads the same way in every locale.
    std::array<char, kKeptDigits + 24> buffer{};
    char* out = buffer.data();
    if (negative)
        *out++ = '-';
    const std::size_t significant = last - first;
    const std::size_t kept = significant < kKeptDigits ? significant : kKeptDigits;
    for (std::size_t i = first; i < first + kept; ++i)
        *out++ = digitAt(i);
    std::size_t written = kept;
    // The digits cut off end in a nonzero digit, so they stand for something above zero.
    if (significant > kept) {
        *out++ = '1';
        ++written;
    }
    *out++ = 'e';
    const std::int64_t scale = leading - static_cast<std::int64_t>(written - 1);
    out = std::to_chars(out, buffer.data() + buffer.size() - 1, scale).ptr;
    const std::optional<double> value = ReadScientific(buffer.data(), out, negative, leading < 0);
    return {value, !value};
}

} // namespace

std::optional<double> NumberFromText(std::string_view text) {
    return Read(text).value;
}

bool NumberTooLarge(std::string_view text) {
    return Read(text).tooLarge;
}

namespace {

// A finite, nonzero double as the program writes it: its sign, its significant digits (no
// trailing zeros) and the decimal exponent of the first of them.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Rounded to 15 significant digits, the nearest decimal to the double.
std::optional<Decimal> DecimalOf(double value) {
    // "-d.dddddddddddddde+ddd"
    std::array<char, 32> buffer{};
    const auto rounded =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
    if (rounded.ec != std::errc{})
        return std::nullopt;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(rounded.ptr - buffer.data()));

    Decimal decimal;
    decimal.negative = scientific.front() == '-';
    const std::size_t markPos = scientific.find('e');
    for (char c : scientific.substr(0, markPos))
        if (IsDigit(c))
            decimal.digits += c;
    std::string_view exponentText = scientific.substr(markPos + 1);
    const bool exponentNegative = exponentText.front() == '-';
    exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), decimal.exponent);
    if (exponentNegative)
        decimal.exponent = -decimal.exponent;
    return decimal;
}

// Keeps the first `kept` digits, rounding the rest half away from zero, as by hand: 2,675 to
// three digits is 2,68.
void RoundTo(Decimal& decimal, std::size_t kept) {
    if (decimal.digits.size() <= kept)
        return;
    const bool up = decimal.digits[kept] >= '5';
    decimal.digits.resize(kept);
    if (!up)
        return;
    std::size_t i = kept;
    while (i > 0 && decimal.digits[i - 1] == '9')
        decimal.digits[--i] = '0';
    if (i == 0) { // 9,99 up to 10,0
        decimal.digits.insert(decimal.digits.begin(), '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
    } else {
        ++decimal.digits[i - 1];
    }
}

// Fixed notation for exponents from -4 to `fixedUpTo`, exponent form for the others.
std::string Written(Decimal decimal, int fixedUpTo) {
    std::string& digits = decimal.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = decimal.exponent;

    std::string text;
    if (decimal.negative)
        text += '-';

    if (exponent >= -4 && exponent <= fixedUpTo) {
        if (exponent < 0) {
            text += "0,";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerLength = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerLength) {
                text += digits;
                text.append(integerLength - digits.size(), '0');
            } else {
                text.append(digits, 0, integerLength);
                text += ',';
                text.append(digits, integerLength);
            }
        }
        return text;
    }
    text += digits.front();
    if (digits.size() > 1) {
        text += ',';
        text.append(digits, 1);
    }
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < 2)
        text += '0';
    text += magnitude;
    return text;
}

// The largest exponent written in fixed notation.
constexpr int kFixedUpTo = 14;

} // namespace

std::optional<std::string> TextFromNumber(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0.0)
        return "0";
    const std::optional<Decimal> decimal = DecimalOf(value);
    if (!decimal)
        return std::nullopt;
    // A value next to the largest double rounds to a text beyond the double range
    // ("1,79769313486232E+308"): written, it could never be read back, so there is none.
    if (decimal->exponent == kLargestExponent &&
        decimal->digits.compare(0, kLargestDigits.size(), kLargestDigits) > 0)
        return std::nullopt;
    return Written(*decimal, kFixedUpTo);
}

std::string TextFromNumber(double value, int digits) {
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return "0";
    std::optional<Decimal> decimal = DecimalOf(value);
    if (!decimal)
        return {};
    digits = std::clamp(digits, 1, kSignificantDigits);
    RoundTo(*decimal, static_cast<std::size_t>(digits));
    // An integer part longer than the digits kept would have to be padded with zeros that
    // are no digits of the value: such a value is written in exponent form.
    return Written(*decimal, std::min(kFixedUpTo, digits - 1));
}

} // namespace kinetra
