// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/window.h"

#include "runtime/drawing.h"
#include "runtime/scale.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#if defined(KINETRA_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace kinetra::rt {

bool hasTitleBar(const FormDesign& d) {
    return d.border != BorderStyle::None && !(d.caption.isEmpty() && !d.controlBox);
}

WindowHints windowHints(const FormDesign& d) {
    WindowHints hints;
    hints.flags = WindowHints::Functions | WindowHints::Decorations;
    if (!hasTitleBar(d))
        return hints; // no frame from the window manager, nothing it may do
    hints.functions = WindowHints::Move;
    hints.decorations = WindowHints::Border | WindowHints::Title;
    if (d.border == BorderStyle::Sizable) {
        hints.functions |= WindowHints::Resize;
        hints.decorations |= WindowHints::ResizeHandle;
    }
    if (d.controlBox) {
        hints.functions |= WindowHints::Close;
        hints.decorations |= WindowHints::Menu;
    }
    if (d.minButton) {
        hints.functions |= WindowHints::Minimize;
        hints.decorations |= WindowHints::MinimizeButton;
    }
    if (d.maxButton) {
        hints.functions |= WindowHints::Maximize;
        hints.decorations |= WindowHints::MaximizeButton;
    }
    return hints;
}

void applyWindowHints(QWidget* window, const WindowHints& hints) {
#if defined(KINETRA_HAVE_XCB) && QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    static xcb_atom_t motif = XCB_ATOM_NONE;
    if (motif == XCB_ATOM_NONE) {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        if (!reply)
            return;
        motif = reply->atom;
        std::free(reply);
    }
    // flags, functions, decorations, input mode, status
    const quint32 data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), motif, motif, 32, 5, data);
    xcb_flush(c);
#else
    Q_UNUSED(window);
    Q_UNUSED(hints);
#endif
}

QRect availableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

int fittingZoom(int chosen, const std::function<QSize(int)>& outerAt, QRect area) {
    for (auto step = std::rbegin(ZoomSteps); step != std::rend(ZoomSteps); ++step) {
        if (*step > chosen)
            continue;
        const QSize outer = outerAt(*step);
        if (outer.width() <= area.width() && outer.height() <= area.height())
            return *step;
    }
    return ZoomSteps[0];
}

QPoint placeOnScreen(QSize outer, std::optional<QRect> over) {
    const QRect area = availableArea();
    const QRect middle = over.value_or(area);
    const int x = middle.x() + (middle.width() - outer.width()) / 2;
    const int y = middle.y() + (middle.height() - outer.height()) / 2;
    // The right and bottom edges inside the area if they can be, the left edge and the top
    // (the title bar) whatever the size.
    return {std::max(std::min(x, area.x() + area.width() - outer.width()), area.x()),
            std::max(std::min(y, area.y() + area.height() - outer.height()), area.y())};
}

int drawnEdge(const FormDesign& d) {
    if (hasTitleBar(d))
        return 0;
    switch (d.border) {
    case BorderStyle::FixedSingle:
        return 1;
    case BorderStyle::FixedDialog:
        return 3;
    case BorderStyle::Sizable:
        return 4;
    default:
        return 0;
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        Q_EMIT minimised();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (edge_ <= 0)
        return;
    // The edge of a window without a title bar: a black line for a single border; for a dialog
    // border a raised edge (light above and left, dark below and right) with the window's face
    // inside it.
    // Each of its rings is a pixel wide at the design size.
    QPainter p(this);
    const QRect r = rect();
    const int ring = std::min(scaled(1, this), edge_);
    if (edge_ <= ring) {
        outline(p, r, Qt::black, Qt::black, edge_);
        return;
    }
    const QPalette& pal = palette();
    outline(p, r, pal.color(QPalette::Button), pal.color(QPalette::Shadow), ring);
    const QRect inner = r.adjusted(ring, ring, -ring, -ring);
    const int rest = edge_ - ring;
    outline(p, inner, pal.color(QPalette::Light), pal.color(QPalette::Dark), std::min(ring, rest));
    if (rest > ring)
        outline(p, inner.adjusted(ring, ring, -ring, -ring), pal.color(QPalette::Button),
                pal.color(QPalette::Button), rest - ring);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: with a close box it unloads as its "Volver" does, without one it stays.
    event->ignore();
    Q_EMIT closeRequested();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT shown();
}

bool FormWindow::event(QEvent* event) {
    // Once the window manager has framed the window, its outer size is known.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible())
        Q_EMIT shown();
    return QWidget::event(event);
}

} // namespace kinetra::rt
