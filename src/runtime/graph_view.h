// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graph control's widget: the chart a form hands it, drawn at the zoom on a white ground in
// the classic colours. Internal to the runtime.

#include "runtime/chart.h"

#include <QImage>
#include <QWidget>

class QPainter;

namespace kinetra::rt {

class GraphView final : public QWidget {
    Q_OBJECT

public:
    explicit GraphView(QWidget* parent);
    const Chart& chart() const { return chart_; }
    void setChart(Chart chart);
    // The chart as a picture of the widget's size, at the screen's pixel density.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw(QPainter& p) const;
    // A panel in its area, its tick values up the side in a column that wide (the same in every
    // panel, so that their common axis lines up).
    void drawPanel(QPainter& p, const ChartPanel& panel, const QRect& area, int upWidth) const;
    Chart chart_;
};

} // namespace kinetra::rt
