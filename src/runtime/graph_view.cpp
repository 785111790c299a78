// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/graph_view.h"

#include "runtime/drawing.h"
#include "runtime/scale.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kinetra::rt {

namespace {

// The classic colours: black text and frames, white plots on the window's face, a light grey
// grid, a navy curve, red marks.
const QColor ink(0x00, 0x00, 0x00);
const QColor ground(0xFF, 0xFF, 0xFF);
const QColor grid(0xC0, 0xC0, 0xC0);
const QColor curveColour(0x00, 0x00, 0x80);
const QColor markColour(0xFF, 0x00, 0x00);
const QColor markText(0x80, 0x00, 0x00);

int widest(const QFontMetrics& metrics, const std::vector<ChartTick>& ticks) {
    int width = 0;
    for (const ChartTick& tick : ticks)
        width = std::max(width, metrics.horizontalAdvance(tick.text));
    return width;
}

} // namespace

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphView::setChart(Chart chart) {
    chart_ = std::move(chart);
    update();
}

QImage GraphView::picture() const {
    const qreal dpr = devicePixelRatioF();
    QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    draw(p);
    return image;
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    draw(p);
}

void GraphView::draw(QPainter& p) const {
    const QRect all = rect();
    p.fillRect(all, palette().color(QPalette::Window));
    p.setFont(font());
    const int count = int(chart_.panels.size());
    int upWidth = scaled(8);
    for (const ChartPanel& panel : chart_.panels)
        upWidth = std::max(upWidth, widest(QFontMetrics(font()), panel.upTicks));
    for (int i = 0; i < count; ++i) {
        const int top = all.height() * i / count, bottom = all.height() * (i + 1) / count;
        drawPanel(p, chart_.panels[size_t(i)], QRect(0, top, all.width(), bottom - top), upWidth);
    }
    if (chart_.message.isEmpty())
        return;
    // The one line that says why nothing is drawn, on a band of the ground across the middle.
    const QFontMetrics metrics(font());
    const int height = metrics.height() + scaled(8);
    const QRect band(scaled(8), (all.height() - height) / 2, all.width() - scaled(16), height);
    p.fillRect(band, ground);
    outline(p, band, ink, ink, scaled(1));
    p.setPen(ink);
    p.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, chart_.message);
}

void GraphView::drawPanel(QPainter& p, const ChartPanel& panel, const QRect& area, int upWidth) const {
    const QFontMetrics metrics(font());
    const int margin = scaled(6), gap = scaled(4), line = metrics.height();
    const int acrossWidth = metrics.horizontalAdvance(panel.across);
    const int lastTick =
        panel.acrossTicks.empty() ? 0 : metrics.horizontalAdvance(panel.acrossTicks.back().text);
    // The plot: the title's line above it, the tick values left of it and below it, and the
    // common axis's title at the end of the row of tick values.
    const QRect plot(QPoint(area.left() + margin + upWidth + gap, area.top() + margin + line),
                     QPoint(area.right() - margin - acrossWidth - gap - lastTick / 2,
                            area.bottom() - margin - line - gap));
    p.setPen(ink);
    p.drawText(QRect(plot.left(), area.top() + margin / 2, plot.width(), line),
               Qt::AlignLeft | Qt::AlignVCenter, panel.title);
    p.drawText(QRect(area.left(), plot.bottom() + gap, area.width() - margin, line),
               Qt::AlignRight | Qt::AlignVCenter, panel.across);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    p.fillRect(plot, ground);

    const double wide = panel.right - panel.left, high = panel.top - panel.bottom;
    const auto x = [&](double value) {
        return plot.left() + (wide > 0 ? (value - panel.left) / wide : 0.0) * plot.width();
    };
    const auto y = [&](double value) {
        return plot.bottom() - (high > 0 ? (value - panel.bottom) / high : 0.0) * plot.height();
    };
    const int thin = scaled(1);
    // Straight lines fall on whole pixels, so that they stay sharp at every zoom.
    const auto across = [&](double value, const QColor& colour) {
        p.fillRect(QRect(plot.left(), int(std::lround(y(value))), plot.width() + 1, thin), colour);
    };
    const auto up = [&](double value, const QColor& colour) {
        p.fillRect(QRect(int(std::lround(x(value))), plot.top(), thin, plot.height() + 1), colour);
    };
    for (const ChartTick& tick : panel.acrossTicks) {
        up(tick.at, grid);
        const int at = int(std::lround(x(tick.at)));
        const int width = metrics.horizontalAdvance(tick.text);
        p.setPen(ink);
        p.drawText(QRect(at - width / 2 - 1, plot.bottom() + gap, width + 2, line), Qt::AlignCenter,
                   tick.text);
    }
    for (const ChartTick& tick : panel.upTicks) {
        across(tick.at, grid);
        const int at = int(std::lround(y(tick.at)));
        p.setPen(ink);
        p.drawText(QRect(area.left() + margin, at - line / 2, upWidth, line),
                   Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    // The origin, where it falls inside: the axes through zero, in black.
    if (panel.bottom <= 0 && 0 <= panel.top && !panel.upTicks.empty())
        across(0, ink);
    if (panel.left <= 0 && 0 <= panel.right && !panel.acrossTicks.empty())
        up(0, ink);
    outline(p, plot.adjusted(0, 0, 1, 1), ink, ink, thin);

    p.save();
    p.setClipRect(plot.adjusted(-thin, -thin, thin + 1, thin + 1));
    p.setRenderHint(QPainter::Antialiasing);
    if (panel.curve.size() > 1) {
        QPainterPath path;
        path.moveTo(x(panel.curve.front().x()), y(panel.curve.front().y()));
        for (const QPointF& point : panel.curve)
            path.lineTo(x(point.x()), y(point.y()));
        QPen pen(curveColour, scaled(2));
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawPath(path);
    }
    p.restore();

    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = scaled(3);
    for (const ChartMark& mark : panel.marks) {
        const QPointF at(x(mark.at.x()), y(mark.at.y()));
        p.setPen(Qt::NoPen);
        p.setBrush(markColour);
        p.drawEllipse(at, radius, radius);
        // The text beside the point, on the side away from the curve: left of a point in the
        // right half, right of one in the left half; below where the curve comes from above (or
        // goes on above), above otherwise, or the other way where that side has no room.
        const int width = metrics.horizontalAdvance(mark.text) + scaled(4);
        const bool left = at.x() > plot.center().x();
        const auto before = std::find_if(panel.curve.rbegin(), panel.curve.rend(),
                                         [&](const QPointF& point) { return point.x() < mark.at.x(); });
        const auto after = std::find_if(panel.curve.begin(), panel.curve.end(),
                                        [&](const QPointF& point) { return point.x() > mark.at.x(); });
        const QPointF* near = before != panel.curve.rend() ? &*before
                              : after != panel.curve.end() ? &*after
                                                           : nullptr;
        const QRect above(int(left ? at.x() - radius - width : at.x() + radius), int(at.y() - radius) - line,
                          width, line);
        const QRect below = above.translated(0, line + int(2 * radius));
        QRect box = near && near->y() > mark.at.y() ? below : above;
        if (box.top() < plot.top())
            box = below;
        else if (box.bottom() > plot.bottom())
            box = above;
        box.moveLeft(
            std::clamp(box.left(), plot.left() + thin, std::max(plot.left() + thin, plot.right() - width)));
        box.moveTop(
            std::clamp(box.top(), plot.top() + thin, std::max(plot.top() + thin, plot.bottom() - line)));
        p.fillRect(box, ground);
        p.setPen(markText);
        p.drawText(box, Qt::AlignCenter, mark.text);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace kinetra::rt
