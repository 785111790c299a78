// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/views.h"

#include "runtime/accessibility.h"
#include "runtime/drawing.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOption>

namespace kinetra::rt {

void ListView::showPopup() {
    // The list has to be open first: its current row and its focus are read just below.
    QComboBox::showPopup();
    const QModelIndex current = view()->currentIndex();
    if (current.isValid() && view()->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(view(), QAccessible::Focus);
        // Naming the row as the child points the event at the item instead of the list as a whole.
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

bool SelectionAfterFocus::eventFilter(QObject* watched, QEvent* event) {
    // The replacement event sent below comes through this filter as well; forwarding_ lets it pass
    // on to the field.
    if (forwarding_ || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
        return QObject::eventFilter(watched, event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool in = event->type() == QEvent::FocusIn;
    // Arriving by mouse is left out, so that a click keeps the cursor where it put it. Leaving for
    // another window or a popup is left out too, so that the selection is still there on return.
    const bool selects = in ? reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                  reason == Qt::ShortcutFocusReason
                            : reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (!edit || !selects)
        return QObject::eventFilter(watched, event);
    // The same event for a reason that leaves the selection alone; the selection afterwards.
    QFocusEvent unselecting(event->type(), in ? Qt::OtherFocusReason : Qt::PopupFocusReason);
    forwarding_ = true;
    QCoreApplication::sendEvent(edit, &unselecting);
    forwarding_ = false;
    // Queued, so that it runs from the event loop once the focus change is complete. The text and
    // cursor are captured after the field has handled the replacement event, as the state to
    // compare with. The field may be destroyed before the call runs, hence the QPointer.
    QMetaObject::invokeMethod(
        edit,
        [edit = QPointer<QLineEdit>(edit), in, text = edit->text(), cursor = edit->cursorPosition()] {
            // The focus may have moved again before this runs; a selection change for the earlier
            // move would then be out of date.
            if (!edit || edit->hasFocus() != in)
                return;
            // Selected only if nothing has been typed or moved in the meantime.
            if (in && !edit->hasSelectedText() && edit->text() == text && edit->cursorPosition() == cursor)
                edit->selectAll();
            else if (!in) // unheard: a screen reader said "Texto no seleccionado" of a field left
                unheard([&edit] { edit->deselect(); });
        },
        Qt::QueuedConnection);
    // The original event stops here: the field has already handled its replacement, and would
    // change its selection at once if it saw this one too.
    return true;
}

ButtonView::ButtonView(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

bool ButtonView::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        // A disabled button still consumes the shortcut, without taking the focus or clicking.
        if (isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            // When several controls share the access key, the press only moves the focus here;
            // Enter or Space then presses the button.
            if (!shortcut->isAmbiguous())
                click();
        }
        return true;
    }
    return QPushButton::event(event);
}

void ButtonView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is ignored in the test; Ctrl, Shift
    // or Alt with Enter goes on to QPushButton.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Holding Enter down clicks once: the repeats are consumed without a click.
        if (!event->isAutoRepeat() && isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

AnnouncementView::AnnouncementView(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A single pixel that takes neither the mouse nor the focus, so that showing it does not
    // disturb the window.
    setGeometry(0, 0, 1, 1);
    hide();
}

void AnnouncementView::announce(const QString& text) {
    // Showing a widget that is already visible does nothing, so it is hidden first; that way the
    // same text can be announced twice in a row.
    hide();
    text_ = text;
    show();
}

void LabelView::paintEvent(QPaintEvent* event) {
    // A see-through label is drawn each time, its text smoothed over whatever lies beneath; so is
    // a caption with an access key, whose underline depends on the style.
    if (!autoFillBackground() || text().isEmpty() || (buddy() && text().contains(QLatin1Char('&')))) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel draws for a plain-text caption with no margin, indent or frame.
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0) |
                      (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    const QPixmap pixmap = cachedText(*this, size(), flags, text(), [this, flags](QPainter& p) {
        QStyleOption option;
        option.initFrom(this);
        p.setFont(font());
        style()->drawItemText(&p, contentsRect(), flags, option.palette, isEnabled(), text(),
                              foregroundRole());
    });
    QPainter(this).drawPixmap(0, 0, pixmap);
}

LineLayer::LineLayer(QWidget* container) : QWidget(container) {
    setObjectName(QStringLiteral("lines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(container->rect());
    // The layer is no part of a layout; it follows the container's size through this filter.
    container->installEventFilter(this);
    // A child added to a container that is already visible stays hidden until it is shown.
    show();
}

LineLayer* LineLayer::of(QWidget* container) {
    for (QObject* child : container->children())
        if (auto* layer = qobject_cast<LineLayer*>(child))
            return layer;
    return new LineLayer(container);
}

int LineLayer::add(QPoint from, QPoint to, QColor color, bool shown) {
    lines_.push_back({from, to, color, shown});
    update(lines_.back().bounds(scaled(1, this)));
    // The index is the line's position in lines_. Lines are hidden but never removed, so an index
    // stays valid as long as the layer does.
    return int(lines_.size()) - 1;
}

void LineLayer::placeLine(int line, QPoint from, QPoint to) {
    // An index that add did not return makes at() throw, a negative one too, since it becomes a
    // huge size_t.
    Segment& segment = lines_.at(size_t(line));
    // Both the old place and the new one need repainting: the first to erase the line, the second
    // to draw it. A hidden line needs neither.
    if (segment.shown)
        update(segment.bounds(scaled(1, this)));
    segment.from = from;
    segment.to = to;
    if (segment.shown)
        update(segment.bounds(scaled(1, this)));
}

void LineLayer::showLine(int line, bool shown) {
    Segment& segment = lines_.at(size_t(line));
    if (segment.shown == shown)
        return;
    segment.shown = shown;
    update(segment.bounds(scaled(1, this)));
}

bool LineLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parent())
        setGeometry(parentWidget()->rect());
    // False even for a resize, so that the container still handles the event itself.
    return false;
}

void LineLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (devicePixelRatioF() != 1.0)
        p.setRenderHint(QPainter::Antialiasing);
    const int width = scaled(1, this);
    // Moves the pen from the corner of an end point to the middle of the line's width. At a width
    // of 2, a line from (2, 5) to (10, 5) runs along y = 6 from x = 3 to 11; its caps reach from 2
    // to 12, which is pixels 2 to 11, just what bounds gives.
    const QPointF half(width / 2.0, width / 2.0);
    for (const Segment& line : lines_) {
        const QRect bounds = line.bounds(scaled(1, this));
        if (!line.shown || !event->region().intersects(bounds))
            continue;
        // Each line is drawn within the pixels of its end points, as a pen of the line's width
        // with square ends reaches exactly from one to the other (to the last of the end point's
        // pixels, at a zoom that makes the line wider than one).
        p.setClipRect(bounds);
        QPen pen(line.color, width);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(line.from) + half, QPointF(line.to) + half);
    }
}

ShapeView::ShapeView(ShapeKind shape, QColor color, QWidget* parent)
    : QWidget(parent), shape_(shape), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal width = scaled(1, this);
    p.setPen(QPen(color_, width));
    // A stroke lies half on each side of its path, so the path is drawn in by half the width;
    // otherwise the widget would cut off the outer half.
    QRectF r = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const bool square =
        shape_ == ShapeKind::Square || shape_ == ShapeKind::Circle || shape_ == ShapeKind::RoundedSquare;
    if (square) {
        // The largest square that fits, centred: a box of 40 by 30 with a line of 1 leaves 39 by
        // 29, so the side is 29.
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    switch (shape_) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        p.drawEllipse(r);
        break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare:
        p.drawRoundedRect(r, scaled(4, this), scaled(4, this));
        break;
    default:
        p.drawRect(r);
    }
}

PictureBoxView::PictureBoxView(QColor back, QWidget* parent) : QWidget(parent), back_(back) {}

void PictureBoxView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    // A sunken edge, as a picture box has by default.
    outline(p, r, back_.darker(170), back_.lighter(150), scaled(1, this));
}

FrameView::FrameView(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QSize extent = textSize(font(), title());
    // The top edge runs through the middle of the caption: a text 14 pixels high puts it at 7.
    // Without a caption it lies at the very top.
    const int top = title().isEmpty() ? 0 : extent.height() / 2;
    const int width = scaled(1, this);
    // One line's width is kept free at the right and bottom for the light outline, which is
    // shifted by that much.
    const QRect r = rect().adjusted(0, top, -width, -width);
    // The etched edge: a dark outline with a light one a pixel below and right of it (filled,
    // not stroked: the frame is painted again under every picture that moves inside it).
    const QColor dark = palette().color(QPalette::Mid), light = palette().color(QPalette::Light);
    outline(p, r, dark, dark, width);
    outline(p, r.adjusted(width, width, width, width), light, light, width);
    if (title().isEmpty())
        return;
    // At 100 % a text 50 pixels wide gets a box of 54 starting at 6; the text begins at 8, which
    // leaves 2 pixels on either side.
    const QRect caption(scaled(6, this), 0, extent.width() + scaled(4, this), extent.height());
    // Covers the piece of edge behind the caption, so it has to come after both outlines and
    // before the text.
    p.fillRect(caption, palette().color(QPalette::Window));
    const QRect text = caption.adjusted(scaled(2, this), 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    p.drawPixmap(text.topLeft(), cachedText(*this, text.size(), flags, title(), [&](QPainter& q) {
                     q.setFont(font());
                     q.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              QPalette::WindowText));
                     q.drawText(QRect(QPoint(), text.size()), flags, title());
                 }));
}

} // namespace kinetra::rt
