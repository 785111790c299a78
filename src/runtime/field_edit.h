// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime's text field and the limit it keeps the user's editing to. Internal to the runtime.

#include <QLineEdit>
#include <QPalette>
#include <QValidator>

namespace kinetra::rt {

// A text box: in a number field "." and the keypad's decimal key type the comma the program
// reads (the keypad's key does so in every field; where keys come as an input method's text,
// as in the browser, a "." that comes alone is the key typed, and types the comma); a key held with Alt types
// nothing (it is an access key or nothing). A number that the program wrote and that is wider than the field
// is shown, while the field has no focus, with as many significant digits as fit, its exponent kept
// ("1,984838E+20"); the text itself stays whole: a copy, a screen reader and the tooltip give all of it, and
// with the focus the field shows and edits it as it is. Screen readers read it through FieldAccessible. Also
// the edit part of a combo box.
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
    // A text the program cannot take: a pale red field that screen readers describe by the
    // reason ("no es un número"); an empty reason takes the mark off.
    void setMark(const QString& reason);
    bool marked() const { return marked_; }

Q_SIGNALS:
    void doubleClicked();
    void tooLong();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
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
    bool marked_ = false;
    QPalette unmarked_;
    QString unmarkedDescription_;
};

// Keeps Escape for an open list: the list takes it and closes, and the form's own Escape (its
// "Volver") does not run. Installed on a combo box's list view.
class ListEscape final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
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

} // namespace kinetra::rt
