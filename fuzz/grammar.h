// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets hold the number text to, written out again independently of
// number_text.cpp: the texts a field accepts, and the texts a result is written as.

#include <cstddef>
#include <string_view>

namespace kinetra::fuzz {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, a sign, digits with at most one comma (one digit at least), an exponent, blanks.
inline bool isFieldNumber(std::string_view s) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        return i - from;
    };
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == ',') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i == s.size();
}

// A result text: "-" for a negative value, then either fixed notation (the integer part
// without leading zeros, "," and a fraction without trailing zeros) or "d,ddE+dd" (one
// nonzero digit, a fraction without trailing zeros, a signed exponent of two or three digits
// outside -4..14). At most 15 significant digits; "0" alone for zero, never "-0".
// Returns the decimal exponent it stands for through `exponent`.
inline bool isResultText(std::string_view s, int& exponent) {
    if (s == "0") {
        exponent = 0;
        return true;
    }
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    const std::size_t intBegin = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    const std::string_view integer = s.substr(intBegin, i - intBegin);
    std::string_view fraction;
    if (i < s.size() && s[i] == ',') {
        const std::size_t fracBegin = ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        fraction = s.substr(fracBegin, i - fracBegin);
        if (fraction.empty() || fraction.back() == '0')
            return false;
    }
    if (integer.empty() || (integer.size() > 1 && integer.front() == '0'))
        return false;

    if (i == s.size()) { // fixed notation
        if (integer != "0") {
            exponent = int(integer.size()) - 1;
            const std::size_t significant = integer.size() + fraction.size();
            return exponent <= 14 && significant <= 15;
        }
        // 0,000ddd: the leading zeros of the fraction set the exponent.
        std::size_t zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == '0')
            ++zeros;
        if (zeros == fraction.size())
            return false; // "0,": no nonzero digit, and zero is written "0"
        exponent = -int(zeros) - 1;
        return exponent >= -4 && fraction.size() - zeros <= 15;
    }

    // Exponent form.
    if (integer.size() != 1 || integer == "0" || 1 + fraction.size() > 15)
        return false;
    if (s[i++] != 'E' || i == s.size() || (s[i] != '+' && s[i] != '-'))
        return false;
    const bool negative = s[i++] == '-';
    const std::string_view digits = s.substr(i);
    if (digits.size() < 2 || digits.size() > 3)
        return false;
    if (digits.size() == 3 && digits.front() == '0')
        return false;
    int value = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return false;
        value = value * 10 + (c - '0');
    }
    exponent = negative ? -value : value;
    return exponent < -4 || exponent > 14;
}

} // namespace kinetra::fuzz
