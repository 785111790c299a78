// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs of a uniformly accelerated motion: sample points, round ticks, the turning point,
// the table's instants and the words said, for motions worked out by hand; and the texts that
// give no motion.
#include "calculators/physics/motion_graphs.h"

#include <QTest>

using namespace kinetra;
using physics::GraphPoint;

namespace {

using Values = QList<double>;

// The order is that of MotionTexts, with the initial velocity before the initial position, while
// physics::position takes x0 first. All five are strings, so two arguments swapped in a row would
// still compile and describe another motion.
physics::MotionTexts texts(const QString& v0, const QString& x0, const QString& a, const QString& t0,
                           const QString& t) {
    return {v0, x0, a, t0, t};
}

// The sample of a curve at time t, if it has one.
std::optional<GraphPoint> sampleAt(const physics::GraphCurve& curve, double t) {
    // Sample times come from arithmetic, so they are matched within a tolerance: 1E-12 absolute
    // for times up to 1, relative beyond. At t = 1E10 that allows 0,01 s. The first match in the
    // list is returned.
    for (const GraphPoint& p : curve.samples)
        if (qAbs(p.t - t) <= 1e-12 * qMax(1.0, qAbs(t)))
            return p;
    // An instant that is not among the samples is no error here; motions() checks for the empty
    // result and names the instant in its failure message.
    return std::nullopt;
}

// The axes keep their ticks in a std::vector and the test tables use QList; copying into Values
// lets both go through the list overload of same().
Values values(const std::vector<double>& list) {
    return Values(list.begin(), list.end());
}

// The tolerance is purely relative, so 2E-09 is checked as strictly as 1E+40. Against zero it
// shrinks to nothing in effect: an expected 0 is met only by an exact zero, so a tick at 1E-17 in
// place of 0 fails.
bool same(double a, double b) {
    return a == b || qAbs(a - b) <= 1e-12 * qMax(qAbs(a), qAbs(b));
}

bool same(const Values& a, const Values& b) {
    // Comparing the sizes first makes a missing or extra tick a failure, and keeps the loop from
    // reading past the end of the shorter list.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

} // namespace

// Makes the struct known to Qt's meta-type system, so that it can be a column of the data tables
// below. The macro specialises a template, which is why it stands outside the namespaces and
// spells out the full type name.
Q_DECLARE_METATYPE(kinetra::physics::MotionTexts)

class TestMotionGraphs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A quarter of the span, up to 1, 2, 2,5 or 5 times a power of ten.
    void roundSteps_data() {
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("step");
        QTest::newRow("8: 2") << 8.0 << 2.0;
        QTest::newRow("4: 1") << 4.0 << 1.0;
        // 32 / 4 = 8 lies past 5, the last round value of its decade, so the step moves on to 1
        // times the next power of ten.
        QTest::newRow("32: 8 up to 10") << 32.0 << 10.0;
        QTest::newRow("50: 12,5 up to 20") << 50.0 << 20.0;
        QTest::newRow("10: 2,5") << 10.0 << 2.5;
        QTest::newRow("2,7: 0,675 up to 1") << 2.7 << 1.0;
        // A quarter that is already round has to stay as it is, although neither 0,002 nor 0,0005
        // is exact in binary; one place further up would give 0,001.
        QTest::newRow("0,002: 0,0005") << 0.002 << 0.0005;
        QTest::newRow("1E+40: 2,5E+39") << 1e40 << 2.5e39;
        // A step of zero means that there is none, so a caller has to test for it before dividing
        // by it or counting ticks with it.
        QTest::newRow("zero: none") << 0.0 << 0.0;
        // The smallest normal double is about 2,2E-308; under it digits are lost, and such a span
        // gets the same answer as an empty one.
        QTest::newRow("below the normal doubles: none") << 1e-320 << 0.0;
    }
    void roundSteps() {
        QFETCH(double, span);
        QFETCH(double, step);
        QVERIFY2(same(physics::roundStep(span), step), qPrintable(QString::number(physics::roundStep(span))));
    }

    // A single value stands against zero; the extent is widened out to round ticks.
    void valueAxes_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<Values>("ticks");
        // The step is 50 / 4 = 12,5 up to 20, and the top goes out from 50 to the next multiple,
        // 60.
        QTest::newRow("0 to 50") << 0.0 << 50.0 << Values{0, 20, 40, 60};
        // The span is 32, so the step is 10; -12 goes down to -20, while 20 is a multiple already
        // and stays the top.
        QTest::newRow("-12 to 20") << -12.0 << 20.0 << Values{-20, -10, 0, 10, 20};
        // With zero taken in, the extent is -4 to 0 and the step 1. The constant would then lie on
        // the bottom edge, so one more step is added beyond it, giving -5.
        QTest::newRow("constant -4, off the edge") << -4.0 << -4.0 << Values{-5, -4, -3, -2, -1, 0};
        // From 0 to 7 the step is 1,75 up to 2. Rounding out to 8 already leaves the line inside
        // the axis, so no further step is needed.
        QTest::newRow("constant 7") << 7.0 << 7.0 << Values{0, 2, 4, 6, 8};
        // Taking in zero gives no extent here, so the axis runs from -1 to 1, whose span of 2
        // gives steps of 0,5.
        QTest::newRow("constant zero") << 0.0 << 0.0 << Values{-1, -0.5, 0, 0.5, 1};
        // Doubles near 1E20 are 16384 apart, so these two are neighbours and ticks between them
        // could not be told apart. The expected axis is that of a constant 1E20: from zero in
        // steps of 2,5E19, with one step more above the line.
        QTest::newRow("a spread lost in the digits")
            << 1e20 << 1e20 + 16384 << Values{0, 2.5e19, 5e19, 7.5e19, 1e20, 1.25e20};
    }
    void valueAxes() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(Values, ticks);
        const physics::GraphAxis axis = physics::valueAxis(low, high);
        QVERIFY2(same(values(axis.ticks), ticks), qPrintable(QString::number(axis.ticks.size())));
        // A value axis begins and ends on a tick. The time axis does not have to: in "t0 not
        // round" it starts at 1,3 and its first tick is 2.
        QCOMPARE(axis.low, ticks.front());
        QCOMPARE(axis.high, ticks.back());
    }

    // Each motion worked by hand: x(t) = x0 + v0·Δt + ½·a·Δt², v(t) = v0 + a·Δt.
    void motions_data() {
        QTest::addColumn<physics::MotionTexts>("input");
        QTest::addColumn<Values>("timeTicks");
        // The extent has to take in the turning point, not just the two ends: the braking car ends
        // at 32 but reaches 50, hence ticks up to 60.
        QTest::addColumn<Values>("positionTicks");
        QTest::addColumn<Values>("velocityTicks");
        // t, x and v at a few instants of the curves: the samples there.
        QTest::addColumn<Values>("samples");
        // A negative marker works because the rows that do turn, turn at 5 and at 3; a row turning
        // before time zero would need another marker.
        QTest::addColumn<double>("turning"); // -1: none
        // The start, the round ticks between and the end, each once: 1,3, 2, 3, 4 when t0 is not
        // round, and 0, 2, 4, 5 when t is not a tick.
        QTest::addColumn<Values>("instants");
        QTest::addColumn<QString>("words");
        // Braking car: the velocity 20 - 4·t is zero at t = 5, where x = 100 - 50 = 50; at
        // t = 8, x = 160 - 128 = 32 and v = -12.
        QTest::newRow("braking and reversing")
            << texts("20", "0", "-4", "0", "8") << Values{0, 2, 4, 6, 8} << Values{0, 20, 40, 60}
            << Values{-20, -10, 0, 10, 20} << Values{0, 0, 20, 4, 48, 4, 5, 50, 0, 8, 32, -12} << 5.0
            << Values{0, 2, 4, 6, 8}
            << "La posición pasa de 0 metros en t igual a 0 a 32 metros en t igual a 8 segundos, con un "
               "máximo de 50 metros en t igual a 5 segundos. La velocidad baja de 20 a menos 12 metros por "
               "segundo, se anula en t igual a 5 segundos y el móvil cambia de sentido. La aceleración es "
               "constante, menos 4 metros por segundo al cuadrado.";
        // x = 5 + 10·4 - 16 = 29, v = 10 - 8 = 2; the turn at t = 5 is past the end.
        QTest::newRow("slowing down")
            << texts("10", "5", "-2", "0", "4") << Values{0, 1, 2, 3, 4} << Values{0, 10, 20, 30}
            << Values{2, 4, 6, 8, 10} << Values{2, 21, 6, 4, 29, 2} << -1.0 << Values{0, 1, 2, 3, 4}
            << "La posición pasa de 5 metros en t igual a 0 a 29 metros en t igual a 4 segundos. La "
               "velocidad "
               "baja de 10 a 2 metros por segundo. La aceleración es constante, menos 2 metros por segundo "
               "al "
               "cuadrado.";
        // The velocity is zero throughout, yet no turning point is expected: without acceleration
        // its sign never changes.
        QTest::newRow("rest")
            << texts("0", "7", "0", "0", "10") << Values{0, 2.5, 5, 7.5, 10} << Values{0, 2, 4, 6, 8}
            << Values{-1, -0.5, 0, 0.5, 1} << Values{5, 7, 0} << -1.0 << Values{0, 2.5, 5, 7.5, 10}
            << "La posición es constante, 7 metros. La velocidad es constante, 0 metros por "
               "segundo. La aceleración es nula.";
        // x = -6 + 3·4 = 6.
        QTest::newRow("uniform")
            << texts("3", "-6", "0", "0", "4") << Values{0, 1, 2, 3, 4} << Values{-10, -5, 0, 5, 10}
            << Values{0, 1, 2, 3, 4} << Values{2, 0, 3, 4, 6, 3} << -1.0 << Values{0, 1, 2, 3, 4}
            << "La posición pasa de menos 6 metros en t igual a 0 a 6 metros en t igual a 4 "
               "segundos. La velocidad es constante, 3 metros por segundo. La aceleración "
               "es nula.";
        // x = 4,9·t²: 4,9 at 1 s, 19,6 at 2 s.
        QTest::newRow("free fall")
            << texts("0", "0", "9,8", "0", "2") << Values{0, 0.5, 1, 1.5, 2} << Values{0, 5, 10, 15, 20}
            << Values{0, 5, 10, 15, 20} << Values{1, 4.9, 9.8, 2, 19.6, 19.6} << -1.0
            << Values{0, 0.5, 1, 1.5, 2}
            << "La posición pasa de 0 metros en t igual a 0 a 19,6 metros en t igual a 2 "
               "segundos. La velocidad sube de 0 a 19,6 metros por segundo. La "
               "aceleración es constante, 9,8 metros por segundo al cuadrado.";
        // Δt = 2: x = 4·2 + 2² = 12, v = 4 + 4 = 8.
        QTest::newRow("t0 not zero")
            << texts("4", "0", "2", "10", "12") << Values{10, 10.5, 11, 11.5, 12} << Values{0, 5, 10, 15}
            << Values{4, 5, 6, 7, 8} << Values{11, 5, 6, 12, 12, 8} << -1.0 << Values{10, 10.5, 11, 11.5, 12}
            << "La posición pasa de 0 metros en t igual a 10 a 12 metros en t igual a 12 "
               "segundos. La velocidad sube de 4 a 8 metros por segundo. La aceleración "
               "es constante, 2 metros por segundo al cuadrado.";
        // From 1,3 s to 4 s the round instants are 2 and 3; x = 2 + 2,7 = 4,7.
        QTest::newRow("t0 not round")
            << texts("1", "2", "0", "1,3", "4") << Values{2, 3, 4} << Values{2, 3, 4, 5}
            << Values{0, 0.25, 0.5, 0.75, 1, 1.25} << Values{4, 4.7, 1} << -1.0 << Values{1.3, 2, 3, 4}
            << "La posición pasa de 2 metros en t igual a 1,3 a 4,7 metros en t igual a "
               "4 segundos. La velocidad es constante, 1 metro por segundo. La "
               "aceleración es nula.";
        // v = -6 + 2·t is zero at 3 s, where x = -18 + 9 = -9; at 5 s x = -30 + 25 = -5, v = 4.
        QTest::newRow("reversing forwards")
            << texts("-6", "0", "2", "0", "5") << Values{0, 2, 4} << Values{-10, -7.5, -5, -2.5, 0}
            << Values{-7.5, -5, -2.5, 0, 2.5, 5} << Values{3, -9, 0, 5, -5, 4} << 3.0 << Values{0, 2, 4, 5}
            << "La posición pasa de 0 metros en t igual a 0 a menos 5 metros en t igual a 5 segundos, con un "
               "mínimo de menos 9 metros en t igual a 3 segundos. La velocidad sube de menos 6 a 4 metros "
               "por "
               "segundo, se anula en t igual a 3 segundos y el móvil cambia de sentido. La aceleración es "
               "constante, 2 metros por segundo al cuadrado.";
        // Stops just at the end: no turn inside the interval.
        QTest::newRow("braking to a stop")
            << texts("20", "0", "-4", "0", "5") << Values{0, 2, 4} << Values{0, 20, 40, 60}
            << Values{0, 5, 10, 15, 20} << Values{5, 50, 0} << -1.0 << Values{0, 2, 4, 5}
            << "La posición pasa de 0 metros en t igual a 0 a 50 metros en t igual a 5 segundos. La "
               "velocidad "
               "baja de 20 a 0 metros por segundo. La aceleración es constante, menos 4 metros por segundo "
               "al "
               "cuadrado.";
        // x = 1E+20·(1E+10)² = 1E+40, v = 2E+30.
        QTest::newRow("very large")
            << texts("0", "0", "2E+20", "0", "1E+10") << Values{0, 2.5e9, 5e9, 7.5e9, 1e10}
            << Values{0, 2.5e39, 5e39, 7.5e39, 1e40} << Values{0, 5e29, 1e30, 1.5e30, 2e30}
            << Values{1e10, 1e40, 2e30} << -1.0 << Values{0, 2.5e9, 5e9, 7.5e9, 1e10}
            << "La posición pasa de 0 metros en t igual a 0 a 1 por 10 elevado a 40 metros en t igual a "
               "10 mil millones de segundos. La velocidad sube de 0 a 2 por 10 elevado a 30 metros por "
               "segundo. La "
               "aceleración es constante, 2 por 10 elevado a 20 metros por segundo al cuadrado.";
        // x = 1E-06·0,002 = 2E-09.
        QTest::newRow("very small")
            << texts("1E-06", "0", "0", "0", "0,002") << Values{0, 0.0005, 0.001, 0.0015, 0.002}
            << Values{0, 5e-10, 1e-9, 1.5e-9, 2e-9} << Values{0, 2.5e-7, 5e-7, 7.5e-7, 1e-6, 1.25e-6}
            << Values{0.002, 2e-9, 1e-6} << -1.0 << Values{0, 0.0005, 0.001, 0.0015, 0.002}
            << "La posición pasa de 0 metros en t igual a 0 a 2 por 10 elevado a menos 9 metros en t igual a "
               "0,002 segundos. La velocidad es constante, 1 por 10 elevado a menos 6 metros por segundo. La "
               "aceleración es nula.";
    }
    void motions() {
        QFETCH(physics::MotionTexts, input);
        QFETCH(Values, timeTicks);
        QFETCH(Values, positionTicks);
        QFETCH(Values, velocityTicks);
        QFETCH(Values, samples);
        QFETCH(double, turning);
        QFETCH(Values, instants);
        QFETCH(QString, words);
        const physics::MotionGraphs g = physics::graphsOfMotion(input);
        // An empty text here means that the curves were made. It is checked first because a failed
        // QCOMPARE leaves the function, so a refused motion reports its reason instead of failing
        // later on empty lists.
        QCOMPARE(g.missing, QString());
        QCOMPARE(g.words, words);
        QVERIFY(same(values(g.time.ticks), timeTicks));
        QVERIFY(same(values(g.position.values.ticks), positionTicks));
        QVERIFY(same(values(g.velocity.values.ticks), velocityTicks));
        // The list is read in threes. In the braking row the second group is 4, 48, 4: at t = 4, x
        // = 80 - 32 = 48 and v = 20 - 16 = 4.
        for (qsizetype i = 0; i + 2 < samples.size(); i += 3) {
            const auto x = sampleAt(g.position, samples[i]);
            const auto v = sampleAt(g.velocity, samples[i]);
            // Both curves must have a sample at the instant; stopping here also protects the
            // dereferences below. Since the rows list at least one instant, empty curves fail here
            // before front() and back() are called on them.
            QVERIFY2(x && v, qPrintable(QString::number(samples[i])));
            QVERIFY2(same(x->value, samples[i + 1]), qPrintable(QString::number(x->value)));
            QVERIFY2(same(v->value, samples[i + 2]), qPrintable(QString::number(v->value)));
        }
        // From t0 to t, in order of time, at equal steps (and the turning point).
        QCOMPARE(g.position.samples.front().t, g.time.low);
        QCOMPARE(g.position.samples.back().t, g.time.high);
        // (A turning point between two steps is one sample more.)
        const size_t steps = physics::graphSteps + 1;
        // Equal steps need one point more than there are steps. A turning point that falls on one
        // of those points adds nothing, so both sizes are right for a motion that turns.
        QVERIFY(g.position.samples.size() == steps ||
                (turning >= 0 && g.position.samples.size() == steps + 1));
        // The turning point has to be inserted at its place in time; added after the last sample,
        // the braking car's 5 would follow 8 and break the order.
        QVERIFY(std::is_sorted(g.position.samples.begin(), g.position.samples.end(),
                               [](GraphPoint p, GraphPoint q) { return p.t < q.t; }));
        QCOMPARE(g.turningTime.has_value(), turning >= 0);
        if (turning >= 0) {
            QCOMPARE(*g.turningTime, turning);
            // Compared with zero, QCOMPARE leaves no tolerance, so the velocity at the turn has to
            // be exactly zero and not a rounding remainder of v0 + a·Δt.
            QCOMPARE(g.velocity.turning->value, 0.0);
            QCOMPARE(g.position.turning->t, turning);
        }
        Values at;
        for (const physics::MotionInstant& instant : g.instants)
            at << instant.t;
        QVERIFY(same(at, instants));
        const physics::GraphAxis& a = g.acceleration.values;
        // The acceleration is constant, so its end value stands for the whole line; it only has to
        // lie within its axis, whose ticks the table does not list.
        QVERIFY(a.low <= g.acceleration.end.value && g.acceleration.end.value <= a.high);
    }

    // Texts that give no motion: one line saying what is missing, and no curve.
    void refusals_data() {
        QTest::addColumn<physics::MotionTexts>("input");
        QTest::addColumn<QString>("missing");
        // With all five texts empty the message is a general one, not a list of five names.
        QTest::newRow("nothing typed") << texts("", "", "", "", "") << "Faltan los datos del movimiento.";
        QTest::newRow("the final time") << texts("20", "0", "-4", "0", "") << "Falta el tiempo final.";
        // Missing values are named in the order of the MotionTexts fields, with a plural verb and
        // "y" before the last; a single one takes "Falta".
        QTest::newRow("two") << texts("", "0", "-4", "0", "")
                             << "Faltan la velocidad inicial y el tiempo final.";
        QTest::newRow("three") << texts("", "", "-4", "0", "")
                               << "Faltan la velocidad inicial, la abscisa inicial y el tiempo final.";
        QTest::newRow("not a number")
            << texts("20", "0", "abc", "0", "") << "La aceleración no es un número.";
        // 1E999 is written as a number but passes the double range, about 1,8E308, so its message
        // differs from the one for "abc".
        QTest::newRow("too large a number")
            << texts("20", "1E999", "-4", "0", "8") << "La abscisa inicial es un número demasiado grande.";
        // The graphs need an interval that runs forwards, although physics::position itself
        // accepts a final time before the initial one.
        QTest::newRow("t before t0") << texts("3", "5", "9,8", "3", "1")
                                     << "El tiempo final es anterior al inicial.";
        QTest::newRow("t at t0")
            << texts("3", "5", "9,8", "2", "2")
            << "El tiempo final es el mismo que el inicial, no hay intervalo que dibujar.";
        // Each text fits a double, but v0·Δt = 1E+308 x 10 does not, so the refusal comes from the
        // calculation and not from reading the texts.
        QTest::newRow("beyond the double range")
            << texts("1E+308", "0", "0", "0", "10")
            << "Los valores son demasiado grandes para dibujar las gráficas.";
        // 1E+308 - (-1E+308) = 2E+308 is out of range. The other values are zero, so the interval
        // alone causes the refusal.
        QTest::newRow("Δt beyond the double range")
            << texts("0", "0", "0", "-1E+308", "1E+308")
            << "Los valores son demasiado grandes para dibujar las gráficas.";
        // The final time is later than the initial one, so the order check is passed, but for this
        // span roundStep gives no step to place ticks with.
        QTest::newRow("too short an interval")
            << texts("0", "0", "0", "0", "1E-320")
            << "Los valores son demasiado pequeños para dibujar las gráficas.";
    }
    void refusals() {
        QFETCH(physics::MotionTexts, input);
        QFETCH(QString, missing);
        // Unlike physics::position, which throws Abandoned, a motion that cannot be drawn comes
        // back as a normal result with the reason in its text.
        const physics::MotionGraphs g = physics::graphsOfMotion(input);
        QCOMPARE(g.missing, missing);
        // The reason is also the text to be said, so whoever reads only the words still learns why
        // there are no graphs.
        QCOMPARE(g.words, missing);
        QVERIFY(g.position.samples.empty());
        QVERIFY(g.velocity.samples.empty());
        QVERIFY(g.instants.empty());
    }
};

// No application object is created: the tests call plain functions and need neither an event loop
// nor a window.
QTEST_APPLESS_MAIN(TestMotionGraphs)
#include "tst_motion_graphs.moc"
