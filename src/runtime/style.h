// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's style. Internal to the runtime.

#include <QIcon>
#include <QProxyStyle>

namespace kinetra::rt {

// Fusion, with the menu bar's overflow arrow drawn in code. Fusion reads that arrow from an image
// file when a menu bar is made, and the first image read looks through every image-format plugin
// and loads some (libjpeg among them): milliseconds of the moment the main window replaces the
// splash. The program's palette it polishes is the classic one, whatever the desktop's theme
// gives, so that no window mixes its design's colours with the desktop's. Its measures (a check
// box's square, a frame's width, a message box's icon, the margins of menus) grow with the zoom,
// as the text does.
class FormStyle final : public QProxyStyle {
    Q_OBJECT

public:
    FormStyle();
    using QProxyStyle::polish;
    void polish(QPalette& palette) override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace kinetra::rt
