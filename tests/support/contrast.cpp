// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/contrast.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace kinetra::test {

namespace {

// Relative luminance, 0 (black) to 1 (white).
double luminance(QRgb rgb) {
    // Undoes the sRGB curve: a dark channel is divided, so 10 gives 0.0392 / 12.92 = 0.0030.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

} // namespace

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    // Sorting the luminances makes the order of the arguments irrelevant; 0.05 keeps black from
    // dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Reading read(const QImage& image, QRect area) {
    // Keeps pixel() within the image; an area wholly outside becomes empty and yields the default
    // Reading.
    area &= image.rect();
    QHash<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[image.pixel(x, y) & 0xffffff];
    Reading r;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most)
            most = it.value(), r.back = it.key();
    // Runs once the background is settled: that colour itself scores 1, not above the start, so a
    // one-colour area keeps ink 0.
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (const double c = contrast(it.key(), r.back); c > r.ratio)
            r.ratio = c, r.ink = it.key();
    return r;
}

QString rgbText(QRgb rgb) {
    return QStringLiteral("(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

} // namespace kinetra::test
