// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime's side of a form's description: names, focus order, keys and the polite
// announcements a screen reader speaks. Internal to the runtime.

#include "runtime/description.h"

#include <QObject>
#include <QString>
#include <map>
#include <vector>

class QWidget;

namespace kinetra::rt {

class AnnouncementView;
class CommandButton;
class Form;

class Narrator {
public:
    // The quiet, in milliseconds, that a watched field's announcement waits for: no key typed
    // for this long. The form's opening waits as long, so that the screen reader has read the
    // window first.
    static constexpr int quiet = 1000;
    // The key that tells an animation's scene as it is now, the same on every form.
    static constexpr int describeSceneKey = Qt::Key_F2;
    // A usual voice's pace, in words a minute: with a screen reader listening, an animation
    // waits until what the form says first has been spoken at this pace.
    static constexpr int voiceWordsPerMinute = 175;
    // The words a screen reader adds to a button's name ("botón de pulsación Alt más R"), and
    // the time it takes to start speaking what it is handed, in milliseconds.
    static constexpr int buttonWords = 5;
    static constexpr int readerDelay = 500;

    Narrator(Form& form, QWidget* window);
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // Names, focus order, keys: once the form's controls are built.
    void applyTo(Form& form);
    // The control that has the focus when the form opens: an animation's "Repetir", else the
    // first of the focus order (none without one).
    QWidget* firstFocus() const;
    // The form is on the screen (again: started anew by "Repetir").
    void opened(bool again);
    // The program wrote a watched control's text (a check box's value as "1" or "0").
    void changed(const QString& control, const QString& text);
    void pressed(const QString& control);
    // A handler's news (Form::announce).
    void news(const QString& text) {
        spoken_.erase(newsSource);
        post(newsSource, text);
    }
    // The student typed this text into a field.
    void typed(const QString& control, const QString& text);
    // After each of the form's events: the animation's phases reached.
    void afterEvent();
    // A key was typed in the form (into this object): what is waiting waits a full quiet again.
    void keyTyped(const QObject* into);
    // The scene as it is now, told at once.
    void describeScene();
    QString sceneNow() const;

private:
    // The steps of applyTo().
    void nameControls(Form& form);
    static std::vector<CommandButton*> buttonsInOrder(Form& form);
    void giveAccessKeys(Form& form, const std::vector<CommandButton*>& buttons);
    void letEscapeGoBack(Form& form, const std::vector<CommandButton*>& buttons);
    void tellPresses(Form& form);
    void post(int source, const QString& text);
    void due();
    void sayNow(const QString& text);
    void speak(const QString& text);
    bool animated() const;
    // An animation's storyboard waits, with a screen reader listening, until `first` has been
    // spoken at a voice's pace, with moreWords that the screen reader adds.
    void holdUntilHeard(const QString& first, int moreWords = 0);
    void play();

    Form& form_;
    QWidget* window_;
    AnnouncementView* view_ = nullptr;
    int slot_;
    int playSlot_;
    // By source: -1 the opening, -2 a handler's news, a watch's index, or numberSource plus a
    // number field's index.
    static constexpr int newsSource = -2;
    static constexpr int numberSource = 1000;
    std::map<int, QString> pending_;
    std::map<int, QString> spoken_;  // what each source said last
    std::map<int, QString> refused_; // by number field: the text that its waiting refusal is about
    size_t phase_ = 0;               // the next phase to reach
};

// Tells the runtime of every key typed and of the kind of the latest input (keyboard or mouse).
class InputWatch final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    bool keyboardLast() const { return keyboardLast_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyboardLast_ = false;
};

} // namespace kinetra::rt
