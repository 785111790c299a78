// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mapping from design units to Qt's, at the program's zoom: twips to logical pixels, design
// fonts to pixel-sized fonts; and the keys that change the zoom. Internal to the runtime.

#include "runtime/design.h"

#include <QFont>
#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

namespace kinetra::rt {

// At the design size (a zoom of 100 %), 15 twips are one logical pixel.
inline constexpr int TwipsPerPixel = 15;

// The zoom steps, in percent of the design size. The user chooses one for every window at once;
// it starts at 100 % with each run. A window too large for the screen at that step is shown at
// the largest step at which it fits (window.h), so that each window has a step of its own.
// Qt's own scaling (the desktop's, QT_SCALE_FACTOR) maps logical pixels to the screen's and so
// multiplies with it.
inline constexpr int ZoomSteps[] = {100, 125, 150, 200, 250, 300};
// The step the user chose.
int chosenZoom();
void setChosenZoom(int percent);
// The step in effect for the mappings below: the step of the window whose controls are being
// built, laid out or handled (ZoomScope), else the chosen one.
int zoomPercent();
class ZoomScope {
public:
    explicit ZoomScope(int percent);
    ~ZoomScope();
    ZoomScope(const ZoomScope&) = delete;
    ZoomScope& operator=(const ZoomScope&) = delete;

private:
    int outer_;
};
// The step of the window a widget is in, as its form has marked it (markZoom), for what is
// drawn or measured while no scope is open (painting, the style's measures).
int zoomOf(const QWidget* widget);
void markZoom(QWidget* window, int percent);
// The step after `percent` in a direction (+1 larger, -1 smaller), held at the first and last.
int nextZoom(int percent, int direction);

// The logical pixel a twip position falls on at the zoom, rounded to the nearest (halves away
// from zero). The one mapping from design places to the screen's.
int pixels(int twips);
// The twips of a length in logical pixels at the zoom: rounded to the nearest, or up, so that
// the twips cover the pixels wherever they are placed.
int twips(int pixels);
int twipsCovering(int pixels);
// A length that the runtime draws in pixels at the design size (an edge, a line's width, a
// margin) at the zoom, rounded to the nearest; never less than one pixel for a length of one.
int scaled(int designPixels);
int scaled(int designPixels, const QWidget* on);
// The pixels of a control's box in twips: its corner where its twips fall, its size from its
// own twips alone, so that a control keeps its size wherever it is moved.
QRect placed(int left, int top, int width, int height);

// A design font at its pixel size for 96 dpi and the zoom, with free fallbacks. At 100 % the
// size is rounded to the nearest pixel (8.25 pt is 11 px, 9.75 pt 13 px); at a larger step that
// size is scaled and rounded down, never up, so that a text grows no faster than its box and
// fits it at every step as it does at 100 % (9.75 pt is 16 px at 125 %, 19 px at 150 %).
QFont qtFont(const FontSpec& wanted);
// Where the system lends the program no fonts (the browser), adds the Liberation faces built
// into it; elsewhere does nothing.
void installBuiltInFonts();

// The zoom keys, seen before any window or field: Ctrl with "+" (or "=", where "+" needs Shift)
// enlarges, Ctrl with "-" reduces, Ctrl with "0" returns to the design size; from the main
// keyboard or the keypad. The key does nothing else.
class ZoomKeys final : public QObject {
    Q_OBJECT

public:
    // `zoom` is told the direction: +1, -1, or 0 for the design size.
    explicit ZoomKeys(std::function<void(int)> zoom) : zoom_(std::move(zoom)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> zoom_;
};

} // namespace kinetra::rt
