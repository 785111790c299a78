// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graphs of a uniformly accelerated motion, from t0 to the final time t: the position
// x(t) = x0 + v0·Δt + ½·a·Δt², the velocity v(t) = v0 + a·Δt and the acceleration a, sampled,
// with round tick values, the turning point where the velocity changes sign, a few round
// instants for a table, and the words a screen reader says of them. Or, when the texts give no
// motion, the one line that says what is missing. Free of widgets.

#include <QString>
#include <optional>
#include <vector>

namespace kinetra::physics {

// The calculator's five inputs, as the fields hold them.
struct MotionTexts {
    QString initialVelocity;
    QString initialAbscissa;
    QString acceleration;
    QString initialTime;
    QString finalTime;
};

struct GraphPoint {
    double t = 0;
    double value = 0;
};

// An axis from low to high, and the round values marked on it.
struct GraphAxis {
    double low = 0;
    double high = 0;
    std::vector<double> ticks;
};

// One quantity against time: its axis, its curve from t0 to t (in order of time), its value at t
// and, where the velocity changes sign inside the interval, its value at that instant.
struct GraphCurve {
    GraphAxis values;
    std::vector<GraphPoint> samples;
    GraphPoint end;
    std::optional<GraphPoint> turning;
};

struct MotionInstant {
    double t = 0;
    double x = 0;
    double v = 0;
};

struct MotionGraphs {
    // What the texts lack to give a motion, as one sentence; empty when there are graphs.
    QString missing;
    GraphAxis time;
    GraphCurve position;
    GraphCurve velocity;
    GraphCurve acceleration;
    // The instant strictly inside (t0, t) at which the velocity changes sign.
    std::optional<double> turningTime;
    // t0, the round instants between, and t.
    std::vector<MotionInstant> instants;
    // The graphs in words (or the missing line).
    QString words;
};

// The curves are sampled at this many equal steps of time (and at the turning point).
inline constexpr int graphSteps = 100;

MotionGraphs graphsOfMotion(const MotionTexts& texts);

// The round step for a span: the smallest of 1, 2, 2,5 and 5 times a power of ten that is not
// below a quarter of it. Zero when the span is zero or too small to have one.
double roundStep(double span);
// The multiples of a step from low to high, both included (within a billionth of a step).
std::vector<double> ticksWithin(double low, double high, double step);
// A value axis holding every value from low to high, widened out to round ticks. A single value
// is shown against zero (zero against -1 and 1).
GraphAxis valueAxis(double low, double high);

} // namespace kinetra::physics
