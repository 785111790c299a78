// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/physics/motion_graphs.h"

#include "calculators/physics/motion.h"
#include "runtime/arithmetic.h"
#include "runtime/field_text.h"
#include "runtime/spoken_number.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace kinetra::physics {

namespace {

// Ticks closer than this share of a step to a bound are on it.
constexpr double nearly = 1e-9;

// A value's text as a screen reader says it, with its unit in the singular for one.
QString said(double value, const char* one, const char* many) {
    // The singular is chosen from the written text, not from the double, so the unit agrees with
    // the digits that are spoken: 1 and -1 take it, while 0 and 1.5 take the plural.
    const QString text = rt::TextFromNumber(value);
    const bool single = text == QLatin1String("1") || text == QLatin1String("-1");
    const QString number = rt::spokenNumber(text);
    // "10 mil millones de segundos", as the calculators say it.
    return number + (rt::endsInMillions(number) ? QStringLiteral(" de ") : QStringLiteral(" ")) +
           QString::fromUtf8(single ? one : many);
}

QString said(double value) {
    return rt::spokenNumber(rt::TextFromNumber(value));
}

// "a", "a y b", "a, b y c".
QString listed(const QStringList& items) {
    // With no items or one there is nothing to link, and this return also keeps back() from being
    // called on an empty list.
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + items.back();
}

QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// What the five texts lack to be read as numbers; empty when they are all numbers.
QString unread(const MotionTexts& texts) {
    // The order here is the order in which missing inputs are named. The pointers refer to the
    // caller's texts, which outlive the call.
    const std::array<std::pair<const QString*, const char*>, 5> inputs{{
        {&texts.initialVelocity, "la velocidad inicial"},
        {&texts.initialAbscissa, "la abscisa inicial"},
        {&texts.acceleration, "la aceleración"},
        {&texts.initialTime, "el tiempo inicial"},
        {&texts.finalTime, "el tiempo final"},
    }};
    QStringList empty;
    for (const auto& [text, name] : inputs) {
        // The first text that is filled in but unreadable ends the search, and its sentence
        // replaces the names of empty fields gathered so far. Only when nothing is unreadable are
        // the empty ones listed.
        const rt::Reading reading = rt::ReadingOf(*text);
        if (reading == rt::Reading::Empty)
            empty << QString::fromUtf8(name);
        else if (reading != rt::Reading::Number)
            return capitalised(QString::fromUtf8(name)) + QLatin1Char(' ') + rt::UnreadableReason(reading) +
                   QLatin1Char('.');
    }
    if (empty.size() == int(inputs.size()))
        return QStringLiteral("Faltan los datos del movimiento.");
    if (empty.isEmpty())
        return {};
    return (empty.size() == 1 ? QStringLiteral("Falta ") : QStringLiteral("Faltan ")) + listed(empty) +
           QLatin1Char('.');
}

GraphAxis extentOf(const std::vector<GraphPoint>& samples) {
    // Both iterators are dereferenced, so the samples must not be empty; drawn has put at least
    // 101 points in the curve by then.
    const auto [least, most] = std::minmax_element(
        samples.begin(), samples.end(), [](GraphPoint p, GraphPoint q) { return p.value < q.value; });
    return valueAxis(least->value, most->value);
}

// The curve's samples with the turning point in its place in time.
void withTurning(GraphCurve& curve) {
    if (!curve.turning)
        return;
    const GraphPoint turning = *curve.turning;
    auto& samples = curve.samples;
    // The binary search relies on the samples being in order of time, and inserting at its result
    // keeps them so. A sample already at exactly that instant is left alone, so no instant appears
    // twice.
    const auto at = std::lower_bound(samples.begin(), samples.end(), turning.t,
                                     [](GraphPoint p, double t) { return p.t < t; });
    if (at == samples.end() || at->t != turning.t)
        samples.insert(at, turning);
}

QString positionWords(const MotionGraphs& g, double x0, double v0, double a) {
    // Zero acceleration alone is not enough for a constant position, since a body with an initial
    // velocity still moves.
    if (v0 == 0 && a == 0)
        return QStringLiteral("La posición es constante, ") + said(x0, "metro", "metros") + QLatin1Char('.');
    QString words = QStringLiteral("La posición pasa de ") + said(x0, "metro", "metros") +
                    QStringLiteral(" en t igual a ") + said(g.time.low) + QStringLiteral(" a ") +
                    said(g.position.end.value, "metro", "metros") + QStringLiteral(" en t igual a ") +
                    said(g.time.high, "segundo", "segundos");
    // A turning point exists only when a is not zero, so its sign settles the kind: a negative
    // acceleration bends the curve downwards and gives a maximum, a positive one a minimum.
    if (g.position.turning)
        words += (a < 0 ? QStringLiteral(", con un máximo de ") : QStringLiteral(", con un mínimo de ")) +
                 said(g.position.turning->value, "metro", "metros") + QStringLiteral(" en t igual a ") +
                 said(g.position.turning->t, "segundo", "segundos");
    return words + QLatin1Char('.');
}

QString velocityWords(const MotionGraphs& g, double v0, double a) {
    if (a == 0)
        return QStringLiteral("La velocidad es constante, ") +
               said(v0, "metro por segundo", "metros por segundo") + QLatin1Char('.');
    QString words =
        (a > 0 ? QStringLiteral("La velocidad sube de ") : QStringLiteral("La velocidad baja de ")) +
        said(v0) + QStringLiteral(" a ") +
        said(g.velocity.end.value, "metro por segundo", "metros por segundo");
    if (g.turningTime)
        words += QStringLiteral(", se anula en t igual a ") + said(*g.turningTime, "segundo", "segundos") +
                 QStringLiteral(" y el móvil cambia de sentido");
    return words + QLatin1Char('.');
}

QString accelerationWords(double a) {
    if (a == 0)
        return QStringLiteral("La aceleración es nula.");
    return QStringLiteral("La aceleración es constante, ") +
           said(a, "metro por segundo al cuadrado", "metros por segundo al cuadrado") + QLatin1Char('.');
}

// The graphs of numbers that make a motion over t0 < t; an overflow anywhere abandons them.
MotionGraphs drawn(double v0, double x0, double a, double t0, double t) {
    MotionGraphs g;
    // The sums go through Real rather than plain double so that an overflow leaves this function,
    // to be caught in graphsOfMotion, instead of putting an infinity into a curve.
    const Real dt = Real(t) - Real(t0);
    const double step = roundStep(dt.value());
    if (step == 0) {
        g.missing = QStringLiteral("Los valores son demasiado pequeños para dibujar las gráficas.");
        return g;
    }
    // The time axis keeps the exact bounds t0 and t, unlike the value axes, which are widened to
    // round ticks.
    g.time = {t0, t, ticksWithin(t0, t, step)};
    const auto x = [&](double at) { return position(x0, v0, a, t0, at).value(); };
    const auto v = [&](double at) { return (Real(v0) + Real(a) * (Real(at) - Real(t0))).value(); };

    // Solving v0 + a·(T - t0) = 0 gives T = t0 - v0/a. A zero a has no solution, and a zero v0
    // puts it on t0, which is not strictly inside. With v0 = 20, a = -5, t0 = 0 and t = 10 it is
    // 4.
    if (a != 0 && v0 != 0) {
        const double turning = (Real(t0) - Real(v0) / Real(a)).value();
        if (turning > t0 && turning < t)
            g.turningTime = turning;
    }
    for (int k = 0; k <= graphSteps; ++k) {
        // The last sample takes t itself, so rounding in the division cannot make the curve stop
        // short of the final time or pass it.
        const double at = k == graphSteps ? t : (Real(t0) + dt * Real(k) / Real(graphSteps)).value();
        g.position.samples.push_back({at, x(at)});
        g.velocity.samples.push_back({at, v(at)});
    }
    g.acceleration.samples = {{t0, a}, {t, a}};
    g.position.end = g.position.samples.back();
    g.velocity.end = g.velocity.samples.back();
    g.acceleration.end = g.acceleration.samples.back();
    if (g.turningTime) {
        g.position.turning = GraphPoint{*g.turningTime, x(*g.turningTime)};
        // Zero is written directly, because evaluating v at a rounded instant could leave a tiny
        // remainder.
        g.velocity.turning = GraphPoint{*g.turningTime, 0};
        withTurning(g.position);
        withTurning(g.velocity);
    }
    // The extents are taken after the turning points are inserted; otherwise a maximum falling
    // between two samples could rise above its axis.
    g.position.values = extentOf(g.position.samples);
    g.velocity.values = extentOf(g.velocity.samples);
    g.acceleration.values = valueAxis(a, a);

    g.instants.push_back({t0, x(t0), v(t0)});
    // Ticks on either bound are skipped because t0 and t are added on their own, and the table
    // would repeat them. From 0 to 10 the step is 2.5 and the instants are 0, 2.5, 5, 7.5 and 10.
    for (const double at : g.time.ticks)
        if (at - t0 > nearly * step && t - at > nearly * step)
            g.instants.push_back({at, x(at), v(at)});
    g.instants.push_back({t, x(t), v(t)});

    g.words = positionWords(g, x0, v0, a) + QLatin1Char(' ') + velocityWords(g, v0, a) + QLatin1Char(' ') +
              accelerationWords(a);
    return g;
}

} // namespace

double roundStep(double span) {
    const double quarter = span / 4;
    // The negated comparison also turns away a NaN, and isnormal turns away infinite and subnormal
    // quarters.
    if (!(span > 0) || !std::isnormal(quarter))
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(quarter)));
    if (!std::isnormal(power))
        return 0;
    // The small tolerance keeps a quarter that rounding has pushed just above a candidate from
    // skipping to the next. A span of 12 has quarter 3 and gives 5; a span of 30 has quarter 7.5,
    // passes all four and gives 10.
    for (const double m : {1.0, 2.0, 2.5, 5.0})
        if (m * power >= quarter * (1 - nearly))
            return m * power;
    return 10 * power;
}

std::vector<double> ticksWithin(double low, double high, double step) {
    std::vector<double> ticks;
    if (!(step > 0))
        return ticks;
    // The tolerance recovers multiples lost to rounding: 0.6 / 0.2 comes out just under 3, and a
    // bare floor would drop the tick at 0.6.
    const double first = std::ceil(low / step - nearly), last = std::floor(high / step + nearly);
    // Each tick is a product, so errors do not build up as they would by repeated addition. The
    // cap bounds the list for a step tiny beside the range. For low = 0 the first k is negative
    // zero, hence the explicit 0.0.
    for (double k = first; k <= last && ticks.size() < 64; ++k)
        ticks.push_back(k == 0 ? 0.0 : k * step);
    return ticks;
}

GraphAxis valueAxis(double low, double high) {
    // A spread lost in the digits of the values is no spread: the curve is drawn flat, a step
    // off the frame's edge.
    std::optional<double> flat;
    if (high - low <= nearly * std::max(std::abs(low), std::abs(high))) {
        // The order matters: low is taken from the original high before high is raised to zero.
        // For -5 this gives the range -5 to 0.
        flat = high;
        low = std::min(high, 0.0);
        high = std::max(high, 0.0);
        if (low == high)
            low = -1, high = 1;
    }
    const double step = roundStep((Real(high) - Real(low)).value());
    if (step == 0)
        abandon();
    GraphAxis axis;
    // Both bounds move outwards to multiples of the step: -3 to 17 has step 5 and becomes -5 to
    // 20. The tolerance avoids adding a whole empty step when a bound is already a multiple.
    axis.low = (Real(std::floor(low / step + nearly)) * Real(step)).value();
    axis.high = (Real(std::ceil(high / step - nearly)) * Real(step)).value();
    // Only a flat curve needs the extra step, as it would otherwise run along the frame. A
    // constant 4 has step 1 and an axis ending at 4, which is raised to 5.
    if (flat && *flat < 0 && *flat - axis.low <= nearly * step)
        axis.low = (Real(axis.low) - Real(step)).value();
    if (flat && *flat > 0 && axis.high - *flat <= nearly * step)
        axis.high = (Real(axis.high) + Real(step)).value();
    axis.ticks = ticksWithin(axis.low, axis.high, step);
    return axis;
}

MotionGraphs graphsOfMotion(const MotionTexts& texts) {
    MotionGraphs g;
    g.missing = unread(texts);
    if (g.missing.isEmpty()) {
        // The texts have all been classed as numbers by now. The order of the times is checked
        // before drawing because drawn needs t0 < t.
        try {
            const double v0 = rt::NumberFromText(texts.initialVelocity);
            const double x0 = rt::NumberFromText(texts.initialAbscissa);
            const double a = rt::NumberFromText(texts.acceleration);
            const double t0 = rt::NumberFromText(texts.initialTime);
            const double t = rt::NumberFromText(texts.finalTime);
            if (t < t0)
                g.missing = QStringLiteral("El tiempo final es anterior al inicial.");
            else if (t == t0)
                g.missing = QStringLiteral("El tiempo final es el mismo que el inicial, no hay intervalo "
                                           "que dibujar.");
            else
                g = drawn(v0, x0, a, t0, t);
        } catch (const Abandoned&) {
            g = MotionGraphs{};
            g.missing = QStringLiteral("Los valores son demasiado grandes para dibujar las gráficas.");
        }
    }
    // This also covers the missing line set inside drawn, so the screen reader has words in either
    // outcome.
    if (!g.missing.isEmpty())
        g.words = g.missing;
    return g;
}

} // namespace kinetra::physics
