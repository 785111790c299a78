// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls that handlers use. Each keeps its place and size in twips; its widget stands
// at the rounded pixel at the zoom, so moves of any number of twips add up exactly and a new
// zoom puts every control where its twips say.

#include "runtime/chart.h"
#include "runtime/design.h"

#include <QImage>
#include <QPalette>
#include <QString>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QWidget;

namespace kinetra::rt {

class ButtonView;
class FieldEdit;
class Form;
class FrameView;
class GraphView;
class LabelView;
class LineLayer;
class PictureBoxView;
class PictureView;
class ShapeView;

class Control {
public:
    Control(Form& form, const ControlDesign& design);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    // The control's own widget: none for timers, menus and lines (a container's lines are
    // drawn by its line layer). For the runtime and for tests.
    virtual QWidget* widget() const { return nullptr; }
    // The widget that draws the control on its form: its own, or a line's layer.
    virtual QWidget* drawing() const { return widget(); }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int left) { move(left, top_); }
    void setTop(int top) { move(left_, top); }
    void move(int left) { move(left, top_); }
    virtual void move(int left, int top);

    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);

    // Places the widget and sizes its font again, at the zoom now in use.
    virtual void rescale();

protected:
    // Names, places and shows the control's widget, once the derived control has made it.
    void setUp(QWidget* widget);
    // The design's font of the control (its own, else its form's), at the zoom.
    void useFont(QWidget* widget, const ControlDesign& design);
    void setSize(int width, int height);
    void place();
    // Raises the handler from code, inside the handler that runs (a check box's Click).
    void raise(const Handler& handler);
    // Runs the handler on a signal of the control's widget, through the form's event boundary.
    template <class Sender, class Signal> void on(Sender* sender, Signal signal, const Handler& handler);

    Form& form_;
    QString name_;
    ControlKind kind_;
    int left_, top_, width_, height_;
    bool visible_;
    std::optional<FontSpec> font_;
};

class TextBox final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::TextBox;
    TextBox(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;
    QString text() const;
    // The program writes the field: its text is the program's answer from now on.
    void setText(const QString& text);
    // Whose text the field holds: the program's answer (written by a handler), until the
    // student edits it; then, and from the design on, the student's.
    bool holdsAnswer() const { return answer_; }
    // Empties the field and gives it back to the student, as in its design state.
    void clear();
    // Empties the field as the student's own edit does: Ctrl+Z brings the text back.
    void erase();
    // The student can type into it: not locked by its design, not fixed, enabled.
    bool editable() const;
    // A text the program cannot read: a pale red field that screen readers describe as "no es
    // un número" (or "es un número demasiado grande"). The mark goes as soon as the text is
    // empty or reads as a number.
    bool marked() const;
    // Marks the field when its text is one the program cannot read; otherwise takes the mark off.
    void markUnreadable();
    // Marks the field for another reason, which a screen reader gives; an empty reason takes the
    // mark off. Any change of its text takes it off too, until a handler finds the reason again.
    void setMark(const QString& reason);
    // The field is where the keyboard types on its form (also while another window is active).
    bool hasFocus() const;
    void setFocus();
    // A field disabled by a handler stays in the focus order, read-only and greyed, so that a
    // screen reader still reaches it and reads the value it was fixed at.
    bool enabled() const override;
    void setEnabled(bool enabled) override;

private:
    FieldEdit* edit_;
    bool answer_ = false;
    bool locked_;
};

class Label final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Label;
    Label(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;
    QString caption() const;
    void setCaption(const QString& caption);
    void rescale() override;

private:
    friend class Form;
    // Names a field by the caption, without its colon; the label is known by that name too.
    void nameField(QWidget& field);
    void fit();
    LabelView* label_;
    bool autoSize_;
};

class CommandButton final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::CommandButton;
    CommandButton(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;
    QString caption() const;

private:
    ButtonView* button_;
};

class CheckBox final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::CheckBox;
    CheckBox(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;
    // 0 unchecked, 1 checked, 2 grayed.
    int value() const;
    // Changing the value raises Click, as a user's click does.
    void setValue(int value);

private:
    void told();
    QCheckBox* box_;
    Handler click_;
};

class ComboBox final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::ComboBox;
    ComboBox(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;
    void addItem(const QString& item);
    int listCount() const;
    QString list(int index) const;
    // 0-based; -1 when nothing is selected, also after the text is typed or set by code.
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    QString text() const;
    void setText(const QString& text);
    // The keyboard types into it, on its form.
    bool hasFocus() const;
    // A text typed that the program cannot take: marked as a text box is, with the reason a
    // screen reader gives ("no está en la lista"); an empty reason takes the mark off. Typing
    // takes it off too.
    void setMark(const QString& reason);
    bool marked() const;

private:
    void deselect();
    QComboBox* combo_;
    FieldEdit* edit_;
    int listIndex_ = -1;
};

class Image final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Image;
    Image(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;

private:
    PictureView* view_;
};

// A line has no widget of its own: its container's line layer draws it with the other lines.
class Line final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Line;
    Line(Form& form, const ControlDesign& design, QWidget* parent);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    // The layer that draws the line; for the runtime and for tests.
    LineLayer* layer() const { return layer_; }
    QWidget* drawing() const override;
    using Control::move;
    void move(int, int) override {} // a line keeps its design end points
    void setVisible(bool visible) override;
    void setEnabled(bool) override {} // nothing to enable in a line
    void rescale() override;

private:
    int x1_, y1_, x2_, y2_;
    LineLayer* layer_;
    int index_ = 0;
};

class Shape final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Shape;
    Shape(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;

private:
    ShapeView* view_;
};

class PictureBox final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::PictureBox;
    PictureBox(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;

private:
    PictureBoxView* view_;
};

// Curves drawn from the chart its form hands over, at the zoom; Ctrl+C in its window raises its
// handler, which may put its picture on the clipboard.
class Graph final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Graph;
    Graph(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;
    const Chart& chart() const;
    void setChart(Chart chart);
    // What a screen reader says the graph shows (its accessible description).
    void describe(const QString& words);
    // The graph as drawn now, at the screen's pixel density; and that picture put on the
    // clipboard.
    QImage picture() const;
    void copyPicture() const;

private:
    GraphView* view_;
};

class Frame final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Frame;
    Frame(Form& form, const ControlDesign& design, QWidget* parent);
    QWidget* widget() const override;

private:
    FrameView* view_;
};

class Timer final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Timer;
    Timer(Form& form, const ControlDesign& design);
    ~Timer() override;
    int interval() const { return interval_; }
    bool enabled() const override { return enabled_; }
    // True starts a full new interval (nothing happens if already enabled); False cancels
    // the pending tick. A handler may switch its own timer.
    void setEnabled(bool enabled) override;
    bool visible() const override { return false; }
    void setVisible(bool) override {}
    // Among ticks due at the same moment, lower ranks run first (default 0).
    void setTieRank(int rank);

private:
    friend class Form;
    void startIfEnabled();
    void halt();
    int slot_;
    int interval_;
    bool enabled_;
};

class Menu final : public Control {
public:
    static constexpr ControlKind designKind = ControlKind::Menu;
    Menu(Form& form, const ControlDesign& design);
    ~Menu() override;
    QString caption() const { return caption_; }
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    // The entries' pop-up menu (top-level menus) or the entry's action.
    QMenu* popup() const { return menu_; }
    QAction* action() const { return action_; }

private:
    friend class Form;
    void attach(Menu* entry);
    QString caption_;
    QMenu* menu_ = nullptr;
    QAction* action_ = nullptr;
};

} // namespace kinetra::rt
