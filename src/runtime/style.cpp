// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/style.h"

#include "runtime/palette.h"
#include "runtime/scale.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>

namespace kinetra::rt {

// The proxy takes ownership of the Fusion style it is given.
FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FormStyle::polish(QPalette& palette) {
    palette = classicPalette();
}

QIcon FormStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // A double chevron, », at 16 pixels and at twice that for sharp screens.
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        // With the ratio set, the painter works in logical pixels: the same points within 16 by 16
        // serve both pixmaps, and the larger one only gains detail.
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 0), 1.5));
        for (const qreal x : {4.5, 8.5})
            p.drawPolyline(QPolygonF{QPointF(x, 4.5), QPointF(x + 3.5, 8), QPointF(x, 11.5)});
        // The painter must let go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int measure = QProxyStyle::pixelMetric(metric, option, widget);
    // With no widget, the zoom in effect is used; otherwise the step marked on the widget's
    // window. A measure of 13 becomes 20 at 150 % (19.5, rounded away from zero).
    return measure > 0 ? scaled(measure, widget) : measure; // none or negative: "the style's default"
}

} // namespace kinetra::rt
