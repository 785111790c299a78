// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime's own widgets and the mapping from design units to Qt's: twips to logical
// pixels, design fonts to pixel-sized fonts. Internal to the runtime.

#include "runtime/design.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kinetra::rt {

inline constexpr int TwipsPerPixel = 15;

// The logical pixel a twip position falls on, rounded to the nearest (halves away from zero).
constexpr int pixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

// A design font at its pixel size for 96 dpi (8.25 pt is 11 px), with free fallbacks.
QFont qtFont(const FontSpec& wanted);
// Where the system lends the program no fonts (the browser), adds the Liberation faces built
// into it; elsewhere does nothing.
void installBuiltInFonts();

// A text's advance and its font's line height, in logical pixels, as QFontMetrics gives them.
// Measured once for each font and text: every form that opens measures its self-sizing captions
// again, and measuring looks the font up and shapes the whole text.
QSize textSize(const QFont& font, const QString& text);

// One picture of the artwork (":/name.svg") at `device` pixels. Drawn from the SVG, or, in a
// build without Qt Svg (KINETRA_PNG_ARTWORK), from the pictures rendered from it at build time.
QImage renderArtwork(const QString& path, QSize device);

// A window icon from the artwork at the sizes the window system asks for (16 to 128 px). Built
// from pixmaps, so that showing the first window does not load Qt's SVG icon plugin, nor parse
// and draw the picture once per size (a few milliseconds of start-up).
QIcon windowIcon(const QString& path);

// Fusion, with the menu bar's overflow arrow drawn in code. Fusion reads that arrow from an image
// file when a menu bar is made, and the first image read looks through every image-format plugin
// and loads some (libjpeg among them): milliseconds of the moment the main window replaces the
// splash.
class FormStyle final : public QProxyStyle {
    Q_OBJECT

public:
    FormStyle();
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Registers the accessibility interfaces of the runtime's widgets (once).
void installAccessibility();

// With an empty caption and no control box a window has no title bar; with no border, neither.
bool hasTitleBar(const FormDesign& design);

// The Motif window-manager hints of a design: what the window manager may do with the window
// (functions) and what it draws around it (decorations), each of them stated, so that the frame
// shows exactly the design's buttons where the window manager honours the decorations.
struct WindowHints {
    enum : quint32 { Functions = 1, Decorations = 2 };
    enum : quint32 { Resize = 2, Move = 4, Minimize = 8, Maximize = 16, Close = 32 };
    enum : quint32 {
        Border = 2,
        ResizeHandle = 4,
        Title = 8,
        Menu = 16,
        MinimizeButton = 32,
        MaximizeButton = 64
    };
    quint32 flags = 0, functions = 0, decorations = 0;
    bool operator==(const WindowHints&) const = default;
};
WindowHints windowHints(const FormDesign& design);
// Writes the hints on the window's native window, where the window system is X11 (elsewhere the
// toolkit's window flags say it all). Qt states only the functions of a window with a title bar
// and no buttons, which leaves a window manager to draw every button it has.
void applyWindowHints(QWidget* window, const WindowHints& hints);

// Pixels of the edge the runtime draws around a window that has a border but no title bar
// (the window manager draws no frame for it).
int drawnEdge(const FormDesign& design);

// A form's window. It never closes itself: a close request goes to the form. Screen readers
// know the main window as a frame and every form shown above another as a dialog.
class FormWindow final : public QWidget {
    Q_OBJECT

public:
    bool isDialog() const { return dialog_; }
    void setDialog(bool dialog) { dialog_ = dialog; }
    // The edge drawn around the client area, in pixels (none by default).
    void setEdge(int pixels) { edge_ = pixels; }

Q_SIGNALS:
    // The user or the window system asks the window to close.
    void closeRequested();
    // The window was shown, moved or resized while shown: its frame may be known by now.
    void shown();
    // The window system minimised the window.
    void minimised();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool dialog_ = false;
    int edge_ = 0;
};

// A text box: the keypad's decimal key types the comma the program reads, and a key held with
// Alt types nothing (it is an access key or nothing). Screen readers read it through
// FieldAccessible. Also the edit part of a combo box.
class FieldEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent);

Q_SIGNALS:
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A command button: Alt and its access key press it at once (Qt would animate the press and
// click a tenth of a second later), and so does Enter while it has the focus, as Space does.
class ButtonView final : public QPushButton {
    Q_OBJECT

public:
    ButtonView(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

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

// A label whose caption is drawn once, as QLabel draws it, into the pixmap cache and copied from
// there: laying out its paragraph was most of what a form cost to paint.
class LabelView final : public QLabel {
    Q_OBJECT

public:
    explicit LabelView(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The lines of one container, drawn by one see-through widget that covers it, above its labels
// and below its pictures. A form has up to twenty lines; a widget for each cost more to make,
// show, paint and destroy than drawing the lines themselves.
class LineLayer final : public QWidget {
    Q_OBJECT

public:
    // The container's layer, made with its first line.
    static LineLayer* of(QWidget* container);
    // A line between two points in the container's pixels, both included; returns its index.
    int add(QPoint from, QPoint to, QColor color, bool shown);
    void showLine(int line, bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit LineLayer(QWidget* container);
    struct Segment {
        QPoint from, to;
        QColor color;
        bool shown = false;
        QRect bounds() const {
            return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
        }
    };
    std::vector<Segment> lines_;
};

class ShapeView final : public QWidget {
    Q_OBJECT

public:
    ShapeView(ShapeKind shape, QColor color, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind shape_;
    QColor color_;
};

// A picture box with no picture: its back colour inside a sunken edge.
class PictureBoxView final : public QWidget {
    Q_OBJECT

public:
    PictureBoxView(QColor back, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
};

// A frame: an etched border with its caption set into the top edge, on its container's colour.
class FrameView final : public QGroupBox {
    Q_OBJECT

public:
    FrameView(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kinetra::rt
