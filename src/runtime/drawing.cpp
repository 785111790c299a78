// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/drawing.h"

#include <QFontMetrics>
#include <QPixmapCache>
#include <QStringBuilder>

namespace kinetra::rt {

QSize textSize(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// The bottom and right bars are filled last, so with opaque colours the top-right and bottom-left
// corners take bottomRight.
void outline(QPainter& p, const QRect& area, const QColor& topLeft, const QColor& bottomRight, int width) {
    p.fillRect(area.left(), area.top(), area.width(), width, topLeft);
    p.fillRect(area.left(), area.top(), width, area.height(), topLeft);
    // QRect::bottom() is the last row inside the area, hence the + 1: with top 0, height 10 and
    // width 2 it is 9, and the bar fills rows 8 and 9.
    p.fillRect(area.left(), area.bottom() - width + 1, area.width(), width, bottomRight);
    p.fillRect(area.right() - width + 1, area.top(), width, area.height(), bottomRight);
}

// draw runs only when the key is not found, so it must paint with the same size, flags and text as
// given here; anything else it varied would show an old picture.
QPixmap cachedText(const QWidget& widget, QSize size, int flags, const QString& text,
                   const std::function<void(QPainter&)>& draw) {
    const qreal dpr = widget.devicePixelRatioF();
    // Disabled is tested first, so a disabled widget keeps its greyed colours even in the active
    // window.
    const QPalette::ColorGroup group = !widget.isEnabled()       ? QPalette::Disabled
                                       : widget.isActiveWindow() ? QPalette::Active
                                                                 : QPalette::Inactive;
    const QPalette& palette = widget.palette();
    const QColor back = palette.color(group, widget.backgroundRole());
    // The text comes last, so a '|' inside it cannot be taken for a separator.
    const QString key = QLatin1String("kinetra-text:") % widget.font().key() % QLatin1Char('|') %
                        QString::number(size.width()) % QLatin1Char('x') % QString::number(size.height()) %
                        QLatin1Char('@') % QString::number(dpr) % QLatin1Char('|') %
                        QString::number(palette.color(group, widget.foregroundRole()).rgba(), 16) %
                        QLatin1Char('/') % QString::number(back.rgba(), 16) % QLatin1Char('|') %
                        QString::number(flags, 16) % QLatin1Char('|') % text;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // The pixmap is sized in device pixels but painted in logical ones: 100 x 20 at a ratio of
        // 1.5 makes 150 x 30 pixels.
        pixmap = QPixmap((QSizeF(size) * dpr).toSize());
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(back);
        QPainter p(&pixmap);
        draw(p);
        p.end();
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace kinetra::rt
