// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form's window: its frame as the design states it, its place on the screen, the widget itself.
// Internal to the runtime.

#include "runtime/design.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>

namespace kinetra::rt {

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

// The primary screen's available area: where every window stands.
QRect availableArea();

// The step a window is shown at when the user has chosen `chosen`: the largest step up to it at
// which the window's outer size (`outerAt` a step) fits the area, never below the design size;
// a window that does not fit even at 100 % stays at 100 %.
int fittingZoom(int chosen, const std::function<QSize(int)>& outerAt, QRect area);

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

} // namespace kinetra::rt
