// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form: a window built from its design, plus the handlers of a derived class.
//
//     class WeightCalculator final : public rt::Form { ... };   // Form3
//
// Every Show is modal: the new form blocks input to the forms beneath it (their timers keep
// ticking) and the opener's handler simply returns; what must happen after a form or a
// message box closes is passed on as a continuation. No nested event loop is ever run, so
// "Repetir" pressed any number of times keeps the same depth.

#include "runtime/controls.h"
#include "runtime/description.h"
#include "runtime/design.h"

#include <QAnyStringView>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kinetra::rt {

class FormWindow;
class Narrator;
class Runtime;

enum class MessageStyle { Plain = 0, Critical = 16 };

class Form {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    // The description tells a screen reader what the design alone does not (description.h).
    explicit Form(const FormDesign& design, Description description = {});
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return design_.name; }
    QString caption() const;
    bool loaded() const { return loaded_; }
    // The form that showed this one, while it is loaded.
    Form* opener() const { return opener_; }
    // The opener as the form it is, to read its controls through its own handles; null while
    // the form was opened by a form of another kind.
    template <class F> const F* openedBy() const { return dynamic_cast<const F*>(opener_); }

    // Controls by name, of the kind the design gives them. A form binds its handlers' controls
    // with these once, as members initialised after the design is built:
    //
    //     rt::TextBox& mass = textBox("Text1");
    //
    // so that a name the design lacks, or a control of another kind, stops the program as the
    // form is built, naming the form and the control, and never waits for a handler to run.
    // One typed lookup does it, for the class that states its kind (C::designKind); the names
    // below are its shorthands, one per kind of control.
    Control* control(QAnyStringView name) const;
    template <class C> C& control(QAnyStringView name) const {
        Control* found = control(name);
        checkKind(*found, C::designKind);
        return static_cast<C&>(*found);
    }
    rt::TextBox& textBox(QAnyStringView name) const { return control<rt::TextBox>(name); }
    rt::Label& label(QAnyStringView name) const { return control<rt::Label>(name); }
    rt::CommandButton& button(QAnyStringView name) const { return control<rt::CommandButton>(name); }
    rt::CheckBox& checkBox(QAnyStringView name) const { return control<rt::CheckBox>(name); }
    rt::ComboBox& comboBox(QAnyStringView name) const { return control<rt::ComboBox>(name); }
    rt::Image& image(QAnyStringView name) const { return control<rt::Image>(name); }
    rt::Line& line(QAnyStringView name) const { return control<rt::Line>(name); }
    rt::Shape& shape(QAnyStringView name) const { return control<rt::Shape>(name); }
    rt::PictureBox& pictureBox(QAnyStringView name) const { return control<rt::PictureBox>(name); }
    rt::Frame& frame(QAnyStringView name) const { return control<rt::Frame>(name); }
    rt::Timer& timer(QAnyStringView name) const { return control<rt::Timer>(name); }
    rt::Menu& menu(QAnyStringView name) const { return control<rt::Menu>(name); }
    rt::Graph& graph(QAnyStringView name) const { return control<rt::Graph>(name); }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Outer place and size in twips, as the screen sees the window.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void move(int left, int top);
    // Centres the form on the screen's available area by its outer size (every Load ends with
    // this, and every new zoom); a form larger than the area keeps its title bar and its left
    // edge on the screen.
    void centre();
    // The zoom step the form is shown at: the chosen one, or the largest at which it fits the
    // screen (window.h).
    int zoom() const { return zoom_; }

    // Shows another form modally, above this one.
    template <class F> void show() {
        showForm([] { return std::unique_ptr<Form>(std::make_unique<F>()); });
    }
    // Removes the form and its controls; the rest of the running handler still runs.
    void unload();
    // Unloads the form and shows it again from its design state, for the same opener.
    void reopen();
    // Starts the form again from its design state in its own window, which stays where it is
    // with the focus where it was: every control back at its design place and visibility,
    // every timer stopped and started as designed, then Load again.
    void restart();
    // The starts from the design state: 1 once loaded, one more at each restart.
    int runs() const { return runs_; }
    // Ends the program at once: every form is removed and no handler runs after this one.
    [[noreturn]] void end();
    // A modal message box with one OK button; `then` runs once it is closed. With no title
    // the box shows the program's title. One box is open at a time: a box asked for while
    // another is open waits until it is closed; one that would say again what a box of this
    // form open or waiting says is not shown (and its `then` does not run).
    void messageBox(const QString& prompt, MessageStyle style = MessageStyle::Plain,
                    const QString& title = {}, std::function<void()> then = {});
    // Tells a screen reader a handler's news, politely: once the student has stopped typing.
    void announce(const QString& text);
    // Opens a top-level menu's entries at the mouse pointer, also while the menu is hidden.
    void popupMenu(rt::Menu& menu);

    // The window; for the runtime and for tests.
    QWidget* window() const;
    // For the runtime's controls: the design, and the object their connections live in.
    const FormDesign& design() const { return design_; }
    const Description& description() const { return description_; }
    // The focus order: the description's where it gives one, else the design's.
    const QList<QString>& tabOrder() const;
    QObject* context() const { return context_.get(); }
    // Connects a signal of one of the form's widgets to a handler of the form, through the
    // event boundary (Runtime::enter): the one way the runtime lets a signal run a handler.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, std::function<void()> handler) {
        QObject::connect(sender, signal, context(), [this, handler = std::move(handler)] { enter(handler); });
    }
    // A signal or the clock runs a handler of the form, through the event boundary.
    void enter(const std::function<void()>& handler) noexcept;
    // For the runtime's controls: a control's text (a check box's value) changed by the program
    // (a check box's by the user too), and a key typed in the form.
    void told(const QString& control, const QString& text);
    void typed(const QString& control, const QString& text);
    void keyTyped(const QObject* into);
    // The form takes input: it is loaded and no modal form or box lies above it.
    bool takesInput() const;

protected:
    // Load: runs before the form is shown; the runtime then centres it.
    virtual void load() {}

private:
    friend class Runtime;
    friend class Control;
    friend class Menu;
    friend class Narrator;
    void build();
    // The steps of build(), in order.
    void makeWindow();
    void makeControls();
    void stackLayers();
    void attachMenus();
    void nameFields();
    void setFocusOrder();
    // Stops the program when the control is not of this kind, naming the form, the control and
    // both kinds.
    static void checkKind(const Control& control, ControlKind kind);
    void showForm(Factory factory);
    void openMessageBox(const QString& prompt, MessageStyle style, const QString& title,
                        std::function<void()> then);
    // Raises a handler from code, inside the handler that runs.
    void dispatch(const Handler& handler);
    void startTimers();
    void halt();
    void updateMenuBar();
    void sizeWindow();
    void fixSize(QSize size);
    // Lays the form out at a step. While the window is shown its new size waits for the next
    // placing (centre, move), which changes its place and size in one step.
    void rescale(int step);
    // The step the form would take if the user chose `chosen`, on the screen as it is now.
    int fittingStep(int chosen) const;
    // Lays the form out at its fitting step for the chosen one, if that is new, and centres it.
    void fit();
    QSize outerSize() const;
    QSize outerSizeAt(int step) const;
    void placeFrame(QPoint corner);
    void learnFrame();
    void setUpWindow(Form* opener, bool modal);
    void shown();
    QMargins frameEstimate() const;

    FormDesign design_;
    Description description_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<Narrator> narrator_;
    std::unique_ptr<QObject> context_; // owns the connections of this form's widgets
    FormWindow* window_ = nullptr;
    QWidget* client_ = nullptr;
    Form* opener_ = nullptr;
    Factory factory_;
    bool loaded_ = false;
    bool frameLearned_ = false;
    int zoom_ = 100;
    QSize size_; // the window's fixed size (a client area, a drawn edge, a menu bar)
    bool sizeHeld_ = false;
    int runs_ = 1;
};

} // namespace kinetra::rt
