// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a graph control draws: panels of curves against a common axis, each with its titles,
// round ticks already written as text, and marked points; or a line saying why there is nothing
// to draw. Plain data, handed over by a form and drawn by the runtime.

#include <QPointF>
#include <QString>
#include <vector>

namespace kinetra::rt {

struct ChartTick {
    double at = 0;
    QString text;
};

// A point marked on a curve, with its text beside it.
struct ChartMark {
    QPointF at;
    QString text;
};

struct ChartPanel {
    QString title;  // the quantity drawn, above the panel: "x (m)"
    QString across; // the common axis, at its end: "t (s)"
    // The ranges drawn: across from left to right, up from bottom to top.
    double left = 0, right = 1, bottom = 0, top = 1;
    std::vector<ChartTick> acrossTicks, upTicks;
    std::vector<QPointF> curve; // in the panel's values, in order
    std::vector<ChartMark> marks;
};

struct Chart {
    std::vector<ChartPanel> panels; // top to bottom
    QString message;                // drawn across the empty panels when there is nothing to draw
};

} // namespace kinetra::rt
