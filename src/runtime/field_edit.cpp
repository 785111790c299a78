// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/field_edit.h"

#include "runtime/number_text.h"
#include "runtime/palette.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <limits>
#include <optional>

namespace kinetra::rt {

// Runs a line edit that limits what the user types and shortens how a number is shown. Key presses
// are translated or turned away before QLineEdit handles them, and the validator judges the edited
// text. programText_ tells whether the program or the user wrote last; refit() reads it when text,
// size, font or style changes and sets fitted_, which paintEvent() draws while the field has no
// focus. Whoever sets the text from the program must call programWrote() afterwards, because
// setting the text does not set that flag.
CapacityValidator::CapacityValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

QValidator::State CapacityValidator::validate(QString& input, int& position) const {
    Q_UNUSED(position);
    // A text of exactly 32767 characters is accepted, one of 32768 refused.
    return input.size() > FieldEdit::Capacity && !edit_->isReadOnly() ? Invalid : Acceptable;
}

FieldEdit::FieldEdit(QWidget* parent, bool numberField) : QLineEdit(parent), numberField_(numberField) {
    // The validator keeps the user's editing to Capacity; Qt's maxLength would cut instead.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new CapacityValidator(this));
    connect(this, &QLineEdit::inputRejected, this, &FieldEdit::tooLong);
    connect(this, &QLineEdit::textChanged, this, [this] { refit(); });
    // Qt emits textEdited for the user's edits but not for setText(), which tells the two writers
    // apart; textChanged comes for both.
    connect(this, &QLineEdit::textEdited, this, [this] {
        programText_ = false;
        refit();
    });
}

void FieldEdit::programWrote() {
    programText_ = true;
    // Needed although textChanged also refits: that signal came before the flag was set, and does
    // not come at all when the same text is written again.
    refit();
}

void FieldEdit::setFixed(bool fixed) {
    if (fixed == fixed_)
        return;
    fixed_ = fixed;
    if (!fixed) {
        setPalette(normal_);
        return;
    }
    normal_ = palette();
    // The program's own greyed text on the face, whatever colour the design gave the field.
    QPalette greyed = normal_;
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            greyed.setColor(group, role, classicPalette().color(QPalette::Disabled, role));
    setPalette(greyed);
}

bool ListEscape::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        event->accept(); // a key for the list, not a shortcut
    return QObject::eventFilter(watched, event);
}

void FieldEdit::setMark(const QString& reason) {
    const bool marked = !reason.isEmpty();
    if (marked == marked_) {
        if (marked)
            setAccessibleDescription(reason);
        return;
    }
    marked_ = marked;
    if (!marked) {
        setPalette(unmarked_);
        setAccessibleDescription(unmarkedDescription_); // the field's own, if it has one
        return;
    }
    unmarkedDescription_ = accessibleDescription();
    setAccessibleDescription(reason);
    // Pale red behind black text: a contrast of 14 to 1.
    unmarked_ = palette();
    QPalette palette = unmarked_;
    palette.setColor(QPalette::Base, QColor(0xFF, 0xC8, 0xC8));
    palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x00));
    setPalette(palette);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    // Alt with a key is an access key or nothing; it never types (Ctrl+Alt is AltGr on Windows).
    const Qt::KeyboardModifiers held = event->modifiers();
    if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    const bool keypadDecimal =
        (held & Qt::KeypadModifier) && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    const bool point = numberField_ && event->text() == QLatin1String(".") &&
                       !(held & (Qt::ControlModifier | Qt::MetaModifier));
    // insert() changes a read-only field too, so that case is left to QLineEdit. Like typing, it
    // replaces the selection.
    if ((keypadDecimal || point) && !isReadOnly()) {
        insert(QStringLiteral(","));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::inputMethodEvent(QInputMethodEvent* event) {
    // One "." committed on its own is the key typed (a paste commits the whole text at once).
    if (numberField_ && !isReadOnly() && event->commitString() == QLatin1String(".") &&
        event->preeditString().isEmpty() && event->replacementLength() == 0) {
        insert(QStringLiteral(","));
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

QRect FieldEdit::textArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return contents.adjusted(2, 0, -2, 0);
}

void FieldEdit::refit() {
    QString fitted;
    const QString whole = text();
    if (programText_ && !whole.isEmpty()) {
        const QFontMetrics metrics(font());
        const int room = textArea().width() - 1; // a line edit keeps a pixel for its cursor
        const std::optional<double> value = kinetra::NumberFromText(whole.toStdString());
        // Tries one significant digit fewer each time until the text fits; if none fits, the
        // one-digit text stays. A text that is no number, or that fits already, leaves fitted
        // empty.
        if (value && metrics.horizontalAdvance(whole) > room)
            for (int digits = kSignificantDigits - 1; digits >= 1; --digits) {
                fitted = QString::fromStdString(kinetra::TextFromNumber(*value, digits));
                if (metrics.horizontalAdvance(fitted) <= room)
                    break;
            }
    }
    setToolTip(fitted.isEmpty() ? QString() : whole);
    if (fitted != fitted_) {
        fitted_ = fitted;
        update();
    }
}

void FieldEdit::paintEvent(QPaintEvent* event) {
    // With the focus QLineEdit must paint, since the drawing below has no cursor or selection.
    if (fitted_.isEmpty() || hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame and face a line edit draws, with the fitted text where its text would stand.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(textArea(), int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, fitted_);
}

void FieldEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    refit();
}

void FieldEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // Both changes can alter the measured width or the room for it, so an earlier fit may no
    // longer hold.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void FieldEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

} // namespace kinetra::rt
