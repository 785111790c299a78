// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handler arithmetic. A handler's formula reads as a straight line of operations; when one
// of them divides by zero (0/0 included) or leaves the double range, the handler is
// abandoned: it ends at once, keeping what it already wrote, and the runtime swallows the
// Abandoned exception at the event boundary. No infinity or NaN ever reaches a field.

#include <cmath>
#include <compare>

namespace kinetra {

// Ends the running handler silently; caught by the forms runtime where the event entered.
struct Abandoned {};

[[noreturn]] inline void abandon() {
    throw Abandoned{};
}

// A double-precision value whose every operation is checked.
class Real {
public:
    constexpr Real(double value) : value_(value) {} // NOLINT: a literal is a Real
    constexpr double value() const { return value_; }

    friend Real operator+(Real a, Real b) { return checked(a.value_ + b.value_); }
    friend Real operator-(Real a, Real b) { return checked(a.value_ - b.value_); }
    friend Real operator*(Real a, Real b) { return checked(a.value_ * b.value_); }
    friend Real operator/(Real a, Real b) {
        if (b.value_ == 0.0)
            abandon();
        return checked(a.value_ / b.value_);
    }
    friend Real operator-(Real a) { return Real(-a.value_); }
    friend constexpr auto operator<=>(Real a, Real b) { return a.value_ <=> b.value_; }
    friend constexpr bool operator==(Real a, Real b) { return a.value_ == b.value_; }

    static Real checkedValue(double r) { return checked(r); }

private:
    static Real checked(double r) {
        if (!std::isfinite(r))
            abandon();
        return Real(r);
    }
    double value_;
};

// base raised to a power, as the "^" of a formula; checked like every other operation.
inline Real power(Real base, Real exponent) {
    if (base == 0.0 && exponent < 0.0)
        abandon();
    return Real::checkedValue(std::pow(base.value(), exponent.value()));
}

} // namespace kinetra
