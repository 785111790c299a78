// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The artwork: its pictures at any size, window icons made of them, and the widget that shows
// one. Internal to the runtime.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace kinetra::rt {

// One picture of the artwork (":/name.svg") at `device` pixels. Drawn from the SVG, or, in a
// build without Qt Svg (KINETRA_PNG_ARTWORK), from the pictures rendered from it at build time.
QImage renderArtwork(const QString& path, QSize device);

// A window icon from the artwork at the sizes the window system asks for (16 to 128 px). Built
// from pixmaps, so that showing the first window does not load Qt's SVG icon plugin, nor parse
// and draw the picture once per size (a few milliseconds of start-up).
QIcon windowIcon(const QString& path);

// A picture drawn from SVG at the widget's size times the device pixel ratio; each size is
// rendered once, when first shown, and then reused.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    PictureView(const QString& path, QWidget* parent);
    const QString& path() const { return path_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
};

} // namespace kinetra::rt
