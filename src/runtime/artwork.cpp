// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/artwork.h"

#include "runtime/design.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#ifdef KINETRA_PNG_ARTWORK
#include <QFile>
#include <QImageReader>
#include <array>
#else
#include <QSvgRenderer>
#endif

namespace kinetra::rt {

#ifdef KINETRA_PNG_ARTWORK
namespace {

// The artwork as pictures rendered at build time at the scales Windows offers: ":/name.svg" is
// ":/name.png" at 100 %, ":/name@1.25x.png", ":/name@1.5x.png" and ":/name@2x.png" (the last
// being what Qt's own high-DPI image loading looks for).
struct Rendering {
    qreal scale;
    const char* suffix;
};
constexpr std::array<Rendering, 4> renderings{{{1.0, ""}, {1.25, "@1.25x"}, {1.5, "@1.5x"}, {2.0, "@2x"}}};

QString renderingPath(const QString& svgPath, const Rendering& rendering) {
    return artworkFile(svgPath, QLatin1String(rendering.suffix));
}

} // namespace
#endif

QImage renderArtwork(const QString& path, QSize device) {
#ifdef KINETRA_PNG_ARTWORK
    // The first rendering at least as large as asked for, scaled down to the exact size when it
    // is not exactly that (or the largest, scaled up, beyond it).
    const QSize nominal = QImageReader(renderingPath(path, renderings.front())).size();
    const qreal wanted = nominal.isEmpty() ? 1.0 : qreal(device.width()) / nominal.width();
    // A build may carry only some of the scales (the browser's has 100 and 200 %).
    const Rendering* chosen = nullptr;
    for (const Rendering& rendering : renderings) {
        if (!QFile::exists(renderingPath(path, rendering)))
            continue;
        chosen = &rendering;
        if (rendering.scale >= wanted - 0.01)
            break;
    }
    QImage image = chosen ? QImage(renderingPath(path, *chosen)) : QImage();
    if (image.isNull()) {
        image = QImage(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
#else
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The parsed drawing lives only while it renders: the callers keep what is shown, and a
    // parsed drawing (the splash's Earth with its path caches is ~4 MB) would otherwise stay for
    // the whole run.
    QSvgRenderer(path).render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    p.end();
    return image;
#endif
}

QIcon windowIcon(const QString& path) {
    // Every window showing the picture shares the icon.
    static QHash<QString, QIcon> icons;
    if (const auto it = icons.constFind(path); it != icons.constEnd())
        return *it;
    QIcon icon;
#ifdef KINETRA_PNG_ARTWORK
    for (const Rendering& rendering : renderings)
        icon.addFile(renderingPath(path, rendering));
#else
    // Drawn once at the largest size; the smaller ones are scaled from it, as drawing the paths
    // costs the same at every size.
    const QPixmap largest = QPixmap::fromImage(renderArtwork(path, QSize(128, 128)));
    icon.addPixmap(largest);
    for (int side : {64, 32, 16})
        icon.addPixmap(largest.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
#endif
    icons.insert(path, icon);
    return icon;
}

PictureView::PictureView(const QString& path, QWidget* parent) : QWidget(parent), path_(path) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureView::paintEvent(QPaintEvent*) {
    if (path_.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    const QString key =
        QStringLiteral("kinetra:%1@%2x%3").arg(path_).arg(device.width()).arg(device.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(renderArtwork(path_, device));
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(dpr);
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
}

} // namespace kinetra::rt
