// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime's own controls: buttons, announcements, labels, lines, shapes, picture boxes and
// frames, each drawn as its design shows it. Internal to the runtime.

#include "runtime/design.h"
#include "runtime/scale.h"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kinetra::rt {

// A list with its text (a combo box): the list, as it opens, tells a screen reader the item it
// opens on, which Qt makes current before the list has the focus and so never tells.
class ListView final : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void showPopup() override;
};

// A field's selection changes as the focus comes and goes (all of its text selected as Tab
// brings the focus, none as the focus leaves) made once the focus has moved: made as Qt makes
// them, before a screen reader hears of the new focus, they were told of the wrong field ("Texto
// no seleccionado" on leaving, the value before the field's name on arriving).
class SelectionAfterFocus final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool forwarding_ = false;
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

// A label whose caption is drawn once, as QLabel draws it, into the pixmap cache and copied from
// there: laying out its paragraph was most of what a form cost to paint.
class LabelView final : public QLabel {
    Q_OBJECT

public:
    explicit LabelView(QWidget* parent) : QLabel(parent) {}
    // The page's own text, which a screen reader is told apart from the labels it reads when
    // the window opens.
    bool isParagraph() const { return paragraph_; }
    void setParagraph(bool paragraph) { paragraph_ = paragraph; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool paragraph_ = false;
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
        // The pixels it covers, the end points' and, for a line wider than one (`width`), those
        // to the right and below them.
        QRect bounds(int width) const {
            const int beyond = width - 1;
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
