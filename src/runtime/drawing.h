// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the runtime's widgets share to draw themselves: edges filled rather than stroked, text
// measured, and text drawn once and then taken from a cache. Internal to the runtime.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

namespace kinetra::rt {

// A text's advance and its font's line height, in logical pixels, as QFontMetrics gives them.
QSize textSize(const QFont& font, const QString& text);

// A rectangle's outline `width` pixels wide inside it, filled as four bars (stroking a rectangle
// costs a hundred times more): its top and left edges in one colour, its bottom and right edges in
// another.
void outline(QPainter& p, const QRect& area, const QColor& topLeft, const QColor& bottomRight, int width = 1);

// Text drawn once on a pixmap of the widget's background colour and then copied from the pixmap
// cache: shaping and laying out a paragraph costs far more than copying its pixels, and a caption
// is painted again whenever something moves across it. The pixmap is opaque, so the text is
// smoothed as it would be on the window itself. The key holds everything the drawing depends on.
QPixmap cachedText(const QWidget& widget, QSize size, int flags, const QString& text,
                   const std::function<void(QPainter&)>& draw);

} // namespace kinetra::rt
