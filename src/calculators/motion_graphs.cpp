// SPDX-License-Identifier: GPL-3.0-or-later
// Form26: the graphs of the motion.
#include "calculators/motion_graphs.h"

#include "calculators/motion_calculator.h"
#include "runtime/field_text.h"
#include "runtime/number_text.h"

namespace kinetra {

using namespace Qt::StringLiterals;

namespace {

// The fields of a row of the table: Text1 to Text3 the first, Text4 to Text6 the second, ...
QString field(int row, int column) {
    // Three fields to a row, counted from 1: row 0, column 0 is Text1, row 2, column 1 is Text8,
    // and the last, row 5, column 2, is Text18. The design, the spoken names and the table all get
    // their names here, so they cannot drift apart.
    return u"Text%1"_s.arg(3 * row + column + 1);
}

// A value as the graph writes it beside a point: six digits at most, and its unit.
QString marked(double value, const QString& unit) {
    return QString::fromStdString(TextFromNumber(value, 6)) + QLatin1Char(' ') + unit;
}

// Pairs each tick's position with its label, in the order given. The labels use the default
// precision, not the six digits of the marks.
std::vector<rt::ChartTick> ticks(const std::vector<double>& values) {
    std::vector<rt::ChartTick> written;
    written.reserve(values.size());
    for (const double value : values)
        written.push_back({value, rt::TextFromNumber(value)});
    return written;
}

// Builds one of the three graphs. The horizontal axis comes from the whole motion and the vertical
// one from the curve itself.
rt::ChartPanel panel(const QString& title, const physics::MotionGraphs& g, const physics::GraphCurve& curve,
                     const QString& unit) {
    rt::ChartPanel p;
    p.title = title;
    p.across = u"t (s)"_s;
    // With an input missing, the title and the axis name are already set, but the ranges, samples
    // and end point are left unread.
    if (!g.missing.isEmpty())
        return p; // an empty frame
    // The same time range goes to each panel, so an instant lies at the same place across all
    // three.
    p.left = g.time.low;
    p.right = g.time.high;
    p.bottom = curve.values.low;
    p.top = curve.values.high;
    p.acrossTicks = ticks(g.time.ticks);
    p.upTicks = ticks(curve.values.ticks);
    for (const physics::GraphPoint& point : curve.samples)
        p.curve.emplace_back(point.t, point.value);
    // The end point is marked in each drawn panel with its value and unit. It goes in first;
    // chartOf may add a turning point after it.
    p.marks.push_back({QPointF(curve.end.t, curve.end.value), marked(curve.end.value, unit)});
    return p;
}

// The order of the panels matters: the turning points below are added by index, 0 for the position
// and 1 for the velocity.
rt::Chart chartOf(const physics::MotionGraphs& g) {
    rt::Chart chart;
    chart.panels = {panel(u"Posición, x (m)"_s, g, g.position, u"m"_s),
                    panel(u"Velocidad, v (m/s)"_s, g, g.velocity, u"m/s"_s),
                    panel(u"Aceleración, a (m/s²)"_s, g, g.acceleration, u"m/s²"_s)};
    // Empty when there is a motion to draw, which is also the test panel() makes.
    chart.message = g.missing;
    // The turning point: the farthest position, and the instant the velocity is zero.
    if (const auto& turning = g.position.turning)
        chart.panels[0].marks.push_back(
            {QPointF(turning->t, turning->value), marked(turning->value, u"m"_s)});
    // Marked on the zero line and labelled with the time, since the velocity there is known. With
    // x0 = 0, v0 = -4, a = 2 and t0 = 0, the position turns at -4 m and this mark reads "t = 2 s".
    if (const auto& turning = g.velocity.turning)
        chart.panels[1].marks.push_back({QPointF(turning->t, 0), u"t = "_s + marked(turning->t, u"s"_s)});
    return chart;
}

} // namespace

// Writes out the fixed controls and then adds the table row by row. The timer calls follow(), and
// both the graph's copy command and the button lead to copy().
rt::FormDesign MotionGraphs::design() {
    using namespace rt::design;
    rt::FormDesign d{
        .name = u"Form26"_s,
        .caption = u"Gráficas del movimiento"_s,
        .width = 9600,
        .height = 5880,
        .border = BorderStyle::FixedDialog,
        .font = Font(Sans, 8.25),
        .tabOrder = {u"Command1"_s},
        .controls =
            {
                Timer("Timer1", 1500).onTimer(&MotionGraphs::follow),
                Graph("Picture1", 120, 120, 6240, 5640)
                    .named("Gráficas del movimiento")
                    .onCopy(&MotionGraphs::copy),
                Label("Label1", 6480, 120, 3000, 255, "Valores en algunos instantes").font(Sans, 8.25, true),
                Label("Label2", 6480, 420, 720, 240, "t (s)"),
                Label("Label3", 7260, 420, 1080, 240, "x (m)"),
                Label("Label4", 8400, 420, 1080, 240, "v (m/s)"),
                Label("Label5", 6480, 3480, 3000, 720,
                      "Ctrl+C o el botón copian las gráficas como imagen, para pegarlas en otro documento."),
                CommandButton("Command1", 6480, 5265, 1455, 495, "&Copiar imagen")
                    .onClick(&MotionGraphs::copy),
                CommandButton("Command2", 8025, 5265, 1455, 495, "Volver").onClick(&MotionGraphs::back),
            },
    };
    for (int row = 0; row < rows; ++row) {
        // Rows are 435 apart for boxes 375 high, which leaves a gap of 60. The sixth starts at 720
        // + 435·5 = 2895 and ends at 3270, above Label5 at 3480; a seventh would run into it.
        const int top = 720 + 435 * row;
        d.controls.push_back(TextBox(field(row, 0), 6480, top, 720, 375).locked());
        d.controls.push_back(TextBox(field(row, 1), 7260, top, 1080, 375).locked());
        d.controls.push_back(TextBox(field(row, 2), 8400, top, 1080, 375).locked());
        for (int column = 0; column < 3; ++column)
            d.tabOrder.push_back(field(row, column));
    }
    // Added after the loop so that the focus goes from the copy button through the table, each row
    // from left to right, and reaches this button last.
    d.tabOrder.push_back(u"Command2"_s);
    return d;
}

// The graph in words, told whenever it changes; the table read field by field, each field
// named by its instant and its quantity.
rt::Description MotionGraphs::heard() {
    // No press is described here, because copy() announces its own outcome.
    rt::Description d{
        .window =
            u"Gráficas de la posición, la velocidad y la aceleración frente al tiempo, para los datos de la "
            "calculadora."_s,
        .presses = {},
    };
    d.paragraphs = {u"Label2"_s, u"Label3"_s, u"Label4"_s};
    d.names = {
        {"Label2", "t, en segundos"}, {"Label3", "x, en metros"}, {"Label4", "v, en metros por segundo"}};
    for (int row = 0; row < rows; ++row) {
        // Rows are counted from 0 in the code but from 1 aloud: row 0 is "Instante 1".
        const QString n = QString::number(row + 1);
        d.names.emplace_back(field(row, 0), u"Instante "_s + n + u", en segundos"_s);
        d.names.emplace_back(field(row, 1), u"Posición en el instante "_s + n + u", en metros"_s);
        d.names.emplace_back(field(row, 2),
                             u"Velocidad en el instante "_s + n + u", en metros por segundo"_s);
    }
    return d;
}

// The rows are written out because a Row holds references, which must be bound when the array is
// made and cannot be filled in by a later loop. If the constant rows changes, this list must
// change with it, or the code does not compile. The base is built first, so the boxes exist by the
// time they are looked up.
MotionGraphs::MotionGraphs()
    : Form(design(), heard()), table{{
                                   {textBox(field(0, 0)), textBox(field(0, 1)), textBox(field(0, 2))},
                                   {textBox(field(1, 0)), textBox(field(1, 1)), textBox(field(1, 2))},
                                   {textBox(field(2, 0)), textBox(field(2, 1)), textBox(field(2, 2))},
                                   {textBox(field(3, 0)), textBox(field(3, 1)), textBox(field(3, 2))},
                                   {textBox(field(4, 0)), textBox(field(4, 1)), textBox(field(4, 2))},
                                   {textBox(field(5, 0)), textBox(field(5, 1)), textBox(field(5, 2))},
                               }} {}

// Draws at once instead of waiting 1.5 s for the first tick. Nothing has been drawn yet, so this
// first call cannot return early.
void MotionGraphs::load() {
    follow();
}

// The calculator's inputs as they stand: drawn again when they changed, and told when what the
// graphs say changed. With no calculator beneath, there is no motion to draw.
void MotionGraphs::follow() {
    const MotionCalculator* calculator = openedBy<MotionCalculator>();
    const physics::MotionTexts texts = calculator ? calculator->motion() : physics::MotionTexts{};
    // Compares texts, so "2" changed to "2,0" draws again although the motion is the same. An
    // input added to MotionTexts must be added here too, or its changes would go unnoticed.
    if (drawn_ && drawn_->initialVelocity == texts.initialVelocity &&
        drawn_->initialAbscissa == texts.initialAbscissa && drawn_->acceleration == texts.acceleration &&
        drawn_->initialTime == texts.initialTime && drawn_->finalTime == texts.finalTime)
        return;
    drawn_ = texts;
    const physics::MotionGraphs g = physics::graphsOfMotion(texts);
    graphs.setChart(chartOf(g));
    graphs.describe(g.words);
    for (size_t i = 0; i < table.size(); ++i) {
        const Row& row = table[i];
        // With four instants, rows 0 to 3 are shown and the last two hidden; with none, the whole
        // table is hidden. Instants beyond the sixth would have no row.
        const bool shown = i < g.instants.size();
        for (rt::TextBox* box : {&row.t, &row.x, &row.v})
            box->setVisible(shown);
        // Guards the index below, which would run past the end of the instants. A hidden row keeps
        // its old texts until it is shown again and refilled.
        if (!shown)
            continue;
        const physics::MotionInstant& instant = g.instants[i];
        row.t.setText(rt::TextFromNumber(instant.t));
        row.x.setText(rt::TextFromNumber(instant.x));
        row.v.setText(rt::TextFromNumber(instant.v));
    }
    // The description above is renewed at each redraw, but speech only when the words differ, so
    // an edit that changes nothing in them stays silent. told_ starts empty, so empty words are
    // not announced either.
    if (g.words != told_) {
        told_ = g.words;
        announce(g.words);
    }
}

void MotionGraphs::copy() {
    // The picture is copied before the message, so the announcement comes once the copy has been
    // asked for. It is the same for the button and for the graph's own copy command.
    graphs.copyPicture();
    announce(u"Gráficas copiadas como imagen."_s);
}

} // namespace kinetra
