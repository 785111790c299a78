// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime's own widgets and the mapping from design units to Qt's: twips to logical
// pixels, design fonts to pixel-sized fonts. Internal to the runtime.

#include "runtime/design.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace kinetra::rt {

// At the design size (a zoom of 100 %), 15 twips are one logical pixel.
inline constexpr int TwipsPerPixel = 15;

// The zoom steps, in percent of the design size. The zoom is the program's, for every window at
// once; it starts at 100 % with each run. Qt's own scaling (the desktop's, QT_SCALE_FACTOR) maps
// logical pixels to the screen's and so multiplies with it.
inline constexpr int ZoomSteps[] = {100, 125, 150, 200, 250, 300};
int zoomPercent();
void setZoomPercent(int percent);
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

// A design font at its pixel size for 96 dpi and the zoom (8.25 pt is 11 px at 100 %), with
// free fallbacks.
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

// Where a window of this outer size (its frame included) stands: centred on the primary screen's
// available area, or on `over` (a message box on its form), and kept on the area as far as it
// fits there. A window larger than the area keeps its title bar and its left edge on the screen.
QPoint placeOnScreen(QSize outer, std::optional<QRect> over = std::nullopt);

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
    int edge() const { return edge_; }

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

// A text box: in a number field "." and the keypad's decimal key type the comma the program
// reads (the keypad's key does so in every field); a key held with Alt types nothing (it is an
// access key or nothing). A number that the program wrote and that is wider than the field is
// shown, while the field has no focus, with as many significant digits as fit, its exponent
// kept ("1,984838E+20"); the text itself stays whole: a copy, a screen reader and the tooltip
// give all of it, and with the focus the field shows and edits it as it is. Screen readers read
// it through FieldAccessible. Also the edit part of a combo box.
class FieldEdit final : public QLineEdit {
    Q_OBJECT

public:
    // The most characters that the user's editing leaves in a field (Qt's own limit for a
    // line). A paste, a drop or a key that would make the text longer is refused whole: the
    // field keeps its text and tooLong() is raised, so that no text is ever cut short. What the
    // program writes has no limit: the motion's equation, made of the texts of four fields
    // (one of them twice), is shown whole.
    static constexpr int Capacity = 32767;

    explicit FieldEdit(QWidget* parent, bool numberField = false);
    // The program has just written the field's text (the user's edits are shown as typed).
    void programWrote();
    // What the field shows while it has no focus: its text, or the number fitted to it.
    QString shownText() const { return fitted_.isEmpty() ? text() : fitted_; }
    // A field that the program has fixed: read-only and greyed, as a disabled field looks, but
    // still in the focus order, so that a screen reader reaches it and reads its value.
    void setFixed(bool fixed);
    bool fixed() const { return fixed_; }

Q_SIGNALS:
    void doubleClicked();
    void tooLong();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the text is drawn: inside the frame, the text margins and the two pixels a line
    // edit keeps on either side.
    QRect textArea() const;
    void refit();

    bool numberField_;
    bool programText_ = false;
    QString fitted_; // empty while the text is shown as it is
    bool fixed_ = false;
    QPalette normal_;
};

// Refuses the user's edits that would leave a field longer than FieldEdit::Capacity; the line
// edit then undoes the whole edit. A read-only field takes whatever the program writes.
class CapacityValidator final : public QValidator {
    Q_OBJECT

public:
    explicit CapacityValidator(QLineEdit* edit);
    State validate(QString& input, int& position) const override;

private:
    QLineEdit* edit_;
};

// A command button: Alt and its access key press it at once (Qt would animate the press and
// click a tenth of a second later), and so does Enter while it has the focus, as Space does.
class ButtonView final : public QPushButton {
    Q_OBJECT

public:
    ButtonView(const QString& caption, QWidget* parent);
    // The access key that the screen reader tells, where the caption marks none.
    QKeySequence accessKey() const { return accessKey_; }
    void setAccessKey(const QKeySequence& key) { accessKey_ = key; }
    // The button opens a menu (a screen reader says "menu button").
    bool opensMenu() const { return opensMenu_; }
    void setOpensMenu(bool opens) { opensMenu_ = opens; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QKeySequence accessKey_;
    bool opensMenu_ = false;
};

// Where Qt has no announcement event (before 6.8): a label that screen readers know as a
// notification and that paints nothing. Hidden, given its new text and shown again, it is spoken.
class AnnouncementView final : public QWidget {
    Q_OBJECT

public:
    explicit AnnouncementView(QWidget* window);
    const QString& text() const { return text_; }
    void announce(const QString& text);

private:
    QString text_;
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
    void placeLine(int line, QPoint from, QPoint to);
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
        // The pixels it covers, the end points' and, for a line wider than one, those to the
        // right and below them.
        QRect bounds() const {
            const int beyond = scaled(1) - 1;
            return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()) + beyond, std::max(from.y(), to.y()) + beyond));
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
