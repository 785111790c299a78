// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How readable a text is, measured as a student sees it: the contrast of two colours, and what
// an area of a rendering shows (its background and the ink that stands out most from it).

#include <QImage>
#include <QRect>
#include <QString>

namespace kinetra::test {

// The contrast of two colours, 1 (the same) to 21 (black on white): (L1 + 0.05) / (L2 + 0.05) of
// their relative luminances, the lighter's over the darker's. A text needs 4.5:1 to be read.
double contrast(QRgb a, QRgb b);

// What an area of a rendering shows: its background, the colour most of its pixels have, and its
// ink, the pixel that stands out most from that background, with their contrast.
struct Reading {
    QRgb back = 0, ink = 0;
    double ratio = 1;
};
Reading read(const QImage& image, QRect area);

// A colour as "(r,g,b)", for comparisons that say what they saw.
QString rgbText(QRgb rgb);

} // namespace kinetra::test
