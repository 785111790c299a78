// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/scale.h"

#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace kinetra::rt {

namespace {
int chosen = 100;
int zoom = 100;
const char* const ZoomProperty = "kinetraZoom";

// n × numerator / denominator, rounded to the nearest, halves away from zero.
int rounded(qint64 n, qint64 numerator, qint64 denominator) {
    const qint64 product = n * numerator;
    return int(product >= 0 ? (product + denominator / 2) / denominator
                            : -((-product + denominator / 2) / denominator));
}
} // namespace

int chosenZoom() {
    return chosen;
}

void setChosenZoom(int percent) {
    chosen = zoom = std::clamp(percent, ZoomSteps[0], std::end(ZoomSteps)[-1]);
}

int zoomPercent() {
    return zoom;
}

ZoomScope::ZoomScope(int percent) : outer_(zoom) {
    zoom = std::clamp(percent, ZoomSteps[0], std::end(ZoomSteps)[-1]);
}

ZoomScope::~ZoomScope() {
    zoom = outer_;
}

int zoomOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const QVariant marked = w->property(ZoomProperty); marked.isValid())
            return marked.toInt();
    return zoom;
}

void markZoom(QWidget* window, int percent) {
    window->setProperty(ZoomProperty, percent);
}

int nextZoom(int percent, int direction) {
    if (direction > 0) {
        for (const int step : ZoomSteps)
            if (step > percent)
                return step;
        return std::end(ZoomSteps)[-1];
    }
    for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
        if (*it < percent)
            return *it;
    return ZoomSteps[0];
}

int pixels(int twips) {
    return rounded(twips, zoom, TwipsPerPixel * 100);
}

int twips(int pixels) {
    return rounded(pixels, TwipsPerPixel * 100, zoom);
}

int twipsCovering(int pixels) {
    const qint64 product = qint64(pixels) * TwipsPerPixel * 100;
    return int(product >= 0 ? (product + zoom - 1) / zoom : -(-product / zoom));
}

int scaled(int designPixels) {
    return rounded(designPixels, zoom, 100);
}

int scaled(int designPixels, const QWidget* on) {
    return rounded(designPixels, zoomOf(on), 100);
}

QRect placed(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

QFont qtFont(const FontSpec& wanted) {
    QFont font;
    QStringList families;
#ifdef Q_OS_WIN
    // On Windows the designs' faces are bitmap faces, drawn in a few pixel sizes only: at 150 and
    // 200 % they have no size of their own, and even at 100 % MS Sans Serif is wider than Arial,
    // so that captions of several forms run out of their boxes. Arial and Times New Roman, which
    // every Windows has and which scale exactly, fit every box; Liberation has their metrics.
    if (wanted.face == QLatin1String(design::Sans))
        families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
    else
        families << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
#else
    // The design's face where it is installed, else the free metric-compatible ones.
    families << wanted.face;
    if (wanted.face == QLatin1String(design::Sans))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial");
    else
        families << QStringLiteral("Liberation Serif") << QStringLiteral("Times New Roman");
#endif
    font.setFamilies(families);
#ifdef Q_OS_WIN
    // Text laid out in the faces' own widths at every scale, as elsewhere: at 100 % Windows's
    // default renderer rounds each character's width to whole pixels, so that a line grows by
    // a few pixels past its box (the motion's equation lost its last character). At 125 % and
    // above the toolkit lays text out this way already.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    const int designPixels = int(std::lround(wanted.points * 96.0 / 72.0));
    font.setPixelSize(std::max(1, designPixels * zoom / 100));
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    return font;
}

void installBuiltInFonts() {
#ifdef KINETRA_BUILT_IN_FONTS
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    const QDir folder(QStringLiteral(":/liberation"));
    for (const QString& file : folder.entryList(QDir::Files))
        if (QFontDatabase::addApplicationFont(folder.filePath(file)) < 0)
            qWarning("Kinetra: the font %s is not readable", qPrintable(file));
#endif
}

bool ZoomKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers();
    // Ctrl, with Shift if the layout wants it for "+"; not Alt (Ctrl+Alt is AltGr on Windows).
    if (!(held & Qt::ControlModifier) || (held & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool keypad = held & Qt::KeypadModifier;
    int direction = 0;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        direction = 1;
        break;
    case Qt::Key_Minus:
        direction = -1;
        break;
    case Qt::Key_0:
        break;
    case Qt::Key_Insert: // the keypad's 0 without Num Lock
        if (!keypad)
            return false;
        break;
    default:
        return false;
    }
    zoom_(direction);
    return true;
}

} // namespace kinetra::rt
