// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms runtime: the program's windows, their events and their timers.
//
// Layers, from the bottom up:
//   number_text, arithmetic  widget-free: field texts to numbers and back, checked formulas
//   clock                    the one clock that paces every timer (real or manual)
//   design, controls, form   declarative designs in twips and the forms built from them
//   runtime                  start-up, the loaded forms, the event boundary, End
// Forms (calculators, explanations, pages, the main window) stand on top and never touch
// Qt's widget API themselves.
//
// Every event (click, double-click, text edit, menu entry, load, tick, a closed message box)
// enters a handler through the event boundary, Runtime::enter: an Abandoned failure inside
// ends that handler silently, End removes every form, and unloaded forms are destroyed once
// the outermost handler returns. The handlers' two exceptions never leave the boundary, so
// none of them ever unwinds through the toolkit's frames (the signal that called, the event
// loop): every connection of a widget to a handler is made by Form::on, which enters there.

#include "runtime/clock.h"
#include "runtime/form.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace kinetra::rt {

class InputWatch;

class Runtime {
public:
    // The application's title, shown by a message box that is given none.
    static QString title();

    // Sets up the running QApplication: Spanish texts, style, fonts, the clock.
    // With no clock given, a RealClock paces the timers.
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& instance();

    Scheduler& scheduler() { return *scheduler_; }
    // Loads and shows the start-up form, not modally.
    template <class F> F& start() {
        return static_cast<F&>(
            open([] { return std::unique_ptr<Form>(std::make_unique<F>()); }, nullptr, false));
    }
    // Loads and shows a form modally with no opener (the tests open forms this way).
    template <class F> F& show() {
        return static_cast<F&>(
            open([] { return std::unique_ptr<Form>(std::make_unique<F>()); }, nullptr, true));
    }

    // The loaded forms, in the order they were loaded.
    std::vector<Form*> forms() const;
    // The form that takes input: the last one shown.
    Form* topForm() const;
    // The message boxes that are open, oldest first.
    std::vector<QWidget*> messageBoxes() const;
    int messageBoxCount() const { return int(messageBoxes().size()); }
    bool ended() const { return ended_; }
    // What a form announced to the screen reader, for tests.
    void setOnAnnounce(std::function<void(const Form&, const QString&)> onAnnounce) {
        onAnnounce_ = std::move(onAnnounce);
    }
    // The latest input came from the keyboard (not the mouse).
    bool keyboardLast() const;
    // A screen reader listens to the program: the toolkit's accessibility is active, unless a
    // test says otherwise.
    bool readerListening() const;
    void setReaderListening(bool listening) { readerListening_ = listening; }
    // What happens when the program ends (End, or no form left); quits the event loop unless replaced.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

    // Outside a login session, names for Qt the private runtime folder that Qt would take
    // itself, so that Qt does not announce its choice on the terminal; runProgram calls it
    // before Qt starts. A folder named already is left as it is.
    static void nameRuntimeFolder();
    // The event boundary: a signal of the toolkit, or the clock, enters a handler of `form`.
    // Nothing the handler throws goes past it. A signal sent while another handler runs (the
    // toolkit emits some at once, inside the call that caused them) waits until that handler
    // has returned, and then enters in turn: handlers never overlap.
    void enter(Form& form, std::function<void()> handler) noexcept;

    // Starts a QApplication of its own (no command line handed to Qt), shows the start-up
    // form F and runs until the program ends.
    template <class F> static int run(const QString& icon) {
        return runProgram(icon, [](Runtime& runtime) { runtime.start<F>(); });
    }

private:
    friend class Form;
    friend class Narrator;
    struct ProgramEnd {};
    static int runProgram(const QString& icon, const std::function<void(Runtime&)>& startUp);
    Form& open(Form::Factory factory, Form* opener, bool modal, bool again = false);
    void announced(const Form& form, const QString& text);
    void unload(Form& form);
    void dispatch(Form& form, const std::function<void()>& handler);
    void enterWaiting();
    void finish();
    void endNow();
    void boxOpened(QWidget* box);
    void boxClosed();
    // One message box at a time: a box asked for while another is open waits for it (true), in
    // order; one that would say again what an open or waiting box of its form says is dropped
    // (true as well). False: the box may open now.
    bool holdBox(const Form& form, const QString& prompt, std::function<void()> open);
    void openWaitingBox();
    void minimised(Form& form);
    void windowDestroyed(quintptr window);
    void windowFramed(quintptr window);
    void zoomBy(int direction);
    void zoomTo(int percent);
    // Lays every open window out again at the chosen step, each at the largest step up to it
    // at which it fits the screen, and places it and its message boxes again.
    void refit();
    void watchScreen();
    class WindowWatch;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<QTranslator> translator_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    std::function<void()> onEnd_;
    QList<QPointer<QWidget>> boxes_;
    std::unique_ptr<WindowWatch> watch_;
    std::unique_ptr<QObject> zoomKeys_;
    std::unique_ptr<QObject> screenWatch_; // the connections to the primary screen's changes
    // Signals that came while a handler ran, in order; each knows whether its form still lives.
    struct Waiting {
        QPointer<QObject> alive;
        Form* form;
        std::function<void()> handler;
    };
    std::deque<Waiting> waiting_;
    struct WaitingBox {
        QPointer<QObject> alive; // the form's
        const Form* form;
        QString prompt;
        std::function<void()> open;
    };
    std::deque<WaitingBox> waitingBoxes_;
    std::unique_ptr<InputWatch> input_;
    std::function<void(const Form&, const QString&)> onAnnounce_;
    std::optional<bool> readerListening_;
    int depth_ = 0;
    bool ended_ = false;
    bool anyLoaded_ = false;
};

} // namespace kinetra::rt
