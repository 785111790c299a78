// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program session for tests: the forms runtime on a manual clock, and the user's hands.
// Tests open forms, type into fields, press buttons, advance virtual time and read what the
// forms show; they never sleep. Timers are paced as in the program (classic pacing) unless a
// test asks for exact Intervals, the pacing the storyboards' exact timelines assume.

#include "runtime/runtime.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <tuple>
#include <type_traits>

class QAccessibleInterface;

namespace kinetra::test {

class Session {
public:
    explicit Session(rt::Pacing pacing = rt::Pacing::Classic);
    ~Session();

    rt::Runtime& runtime() { return *runtime_; }
    rt::ManualClock& clock() { return *clock_; }
    // The pacing of the timers started from now on.
    void setPacing(rt::Pacing pacing);

    // Advances virtual time by ms: every tick due meanwhile runs, in order.
    void advance(qint64 ms);
    // Advances virtual time by ms in one late wake-up of the clock, as after a stopped
    // process or a suspended machine: the stall rule applies.
    void wakeLate(qint64 ms);
    // Opens a form modally with no opener, as if a form beneath had shown it.
    template <class F> F& open() {
        F& form = runtime_->show<F>();
        settle();
        return form;
    }
    // Starts the program's start-up form.
    template <class F> F& start() {
        F& form = runtime_->start<F>();
        settle();
        return form;
    }
    rt::Form* top() const { return runtime_->topForm(); }
    template <class F> F* top() const { return dynamic_cast<F*>(runtime_->topForm()); }
    int formCount() const { return int(runtime_->forms().size()); }
    // The program ended (End, or no form left).
    bool ended() const { return runtime_->ended(); }

    // Runs pending events and destroys unloaded windows.
    static void settle();

    // Keeps what the forms announce to the screen reader from now on (a long soak keeps nothing).
    void listen() { listening_ = true; }
    // What the forms announced, oldest first, since the last take.
    QStringList takeAnnouncements();

private:
    bool listening_ = false;
    QStringList announcements_;
    rt::ManualClock* clock_;
    std::unique_ptr<rt::Runtime> runtime_;
};

// The user's hands below return false when what they should operate is not there, after a
// warning that says what was missing; the test checks the result, so that it stops there:
//
//     QVERIFY(test::click(form, "Volver"));
//
// The same goes for every helper of the tests that checks something: it returns whether all
// was well (or null), and its caller verifies that.

// The widget of a form that assistive technology knows by this name, controls before labels (a button's
// caption without "&", a field's label, a picture's description), or by the first clause of its name
// ("Masa" for "Masa, en kilogramos"), or the field that a label of this caption names; null when
// there is none.
QWidget* findByName(const rt::Form& form, const QString& accessibleName);
// The accessible name of a control's widget.
QString accessibleName(const QWidget* widget);
// Presses the button (or check box) known by this name, as a mouse click does.
[[nodiscard]] bool click(const rt::Form& form, const QString& accessibleName);
// Replaces a field's text by typing it, key by key, with the focus in it, as a student does;
// the field is found by its accessible name.
[[nodiscard]] bool type(QWidget* field, const QString& text);
[[nodiscard]] bool type(const rt::Form& form, const QString& fieldName, const QString& text);
// What a text box shows while it has no focus: its text, or the number fitted to its width.
QString shownText(const rt::TextBox& field);
// A screen reader's reading of a text box: its value and its description.
QString spokenValue(const rt::TextBox& field);
QString spokenDescription(const rt::TextBox& field);
// Presses a key (with the modifiers given) where the keyboard's input goes: into the focused
// widget, else the newest form's window.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Pastes a text from the clipboard with Ctrl+V: over the whole field's text (after Ctrl+A), or
// at its end.
enum class Paste { Replacing, AtTheEnd };
[[nodiscard]] bool paste(QWidget* field, const QString& text, Paste where = Paste::Replacing);
[[nodiscard]] bool paste(const rt::Form& form, const QString& fieldName, const QString& text,
                         Paste where = Paste::Replacing);
// The window's frame stands in the middle of the primary screen's available area: its margins
// left and right are equal, or, when the room left over is an odd number of pixels, the one on
// the right is a pixel wider; likewise above and below.
[[nodiscard]] bool centred(const QWidget* window);
// The message boxes open now, and pressing OK on the newest.
int messageBoxCount();
QString messageBoxText();
QString messageBoxTitle();
// The newest box shows the critical (stop) icon; otherwise it shows none.
bool messageBoxIsCritical();
[[nodiscard]] bool answerMessageBox();
// The window system's news that another client destroyed this window (an X client may destroy
// any window), as the runtime hears it on X; then the events that follow are run. False where
// the runtime does not watch for it.
[[nodiscard]] bool destroyFromOutside(WId window);

// A stand-in for the main window beneath the forms under test: one button per form, in the
// order given ("Abrir 1", "Abrir 2", ...), each showing its form above it as the main window's
// buttons do. A form closed with "Volver" opens again, in its design state, from its button.
//
//     using Opener = test::Opener<PressureCalculator>;
//     auto* form = session.open<Opener>().press();
template <class... Forms> class Opener final : public rt::Form {
    using First = std::tuple_element_t<0, std::tuple<Forms...>>;

public:
    Opener() : Form(design()) {}

    // Presses the button that shows F, as a mouse click does: F once it has opened, else null.
    template <class F = First> F* press() {
        if (!click(*this, caption(indexOf<F>())))
            return nullptr;
        Session::settle();
        return dynamic_cast<F*>(rt::Runtime::instance().topForm());
    }

private:
    template <class F> static constexpr int indexOf() {
        static_assert((std::is_same_v<F, Forms> || ...), "the opener has no button for this form");
        constexpr bool same[] = {std::is_same_v<F, Forms>...};
        int index = 0;
        while (!same[index])
            ++index;
        return index;
    }
    static QString caption(int index) { return QStringLiteral("Abrir %1").arg(index + 1); }
    template <class F> static rt::ControlDesign button(int index) {
        rt::ControlDesign row = rt::design::CommandButton(QStringLiteral("Command%1").arg(index + 1),
                                                          120 + 1695 * index, 120, 1575, 615, caption(index));
        row.handler = [](rt::Form& opener) { opener.show<F>(); };
        return row;
    }
    static rt::FormDesign design() {
        rt::FormDesign opener{.name = "Opener",
                              .caption = "Kinetra",
                              .width = 120 + 1695 * int(sizeof...(Forms)),
                              .height = 855};
        int index = 0;
        (opener.controls.push_back(button<Forms>(index++)), ...);
        return opener;
    }
};

} // namespace kinetra::test

// Pacing as a column of a test table.
Q_DECLARE_METATYPE(kinetra::rt::Pacing)
