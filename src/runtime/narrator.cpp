// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/narrator.h"

#include "runtime/accessibility.h"
#include "runtime/field_text.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QtGlobal>
#include <algorithm>

namespace kinetra::rt {

namespace {

// What the form says when an animation opens, after its scene: the key that tells it again.
const char* const sceneKeyHint = "Pulsa F2 para oír la escena.";

// Empty parts are dropped before joining, so a missing one leaves no double space: "A", "" and "B"
// give "A B".
QString joined(std::initializer_list<QString> parts) {
    QStringList said;
    for (const QString& part : parts)
        if (!part.isEmpty())
            said << part;
    return said.join(QLatin1Char(' '));
}

// The letter a caption's "&" marks, lower case; none without one.
QChar markedLetter(const QString& caption) {
    // The bound keeps caption[i + 1] inside the text, so an "&" at the very end marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        // "&&" is a literal ampersand. This step and the loop's own skip both characters, so "A &&
        // &B" gives b.
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// A letter for an access key that no other button of the form has: the first letter of one of
// the name's words, else any of its letters, a to z only (a key the keyboard surely has).
QChar freeLetter(const QString& name, QString& used) {
    QString candidates;
    const QStringList words = name.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words)
        candidates += word.front();
    // With v taken, "Volver" offers v, then v, o, l and so on, and gets o. Accented letters fall
    // outside a to z and are passed over.
    candidates += name.toLower();
    for (const QChar c : candidates)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z') && !used.contains(c)) {
            used += c;
            return c;
        }
    return {};
}

} // namespace

Narrator::Narrator(Form& form, QWidget* window) : form_(form), window_(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    view_ = new AnnouncementView(window);
#endif
    slot_ = Runtime::instance().scheduler().add([this] { due(); }, false);
    playSlot_ = Runtime::instance().scheduler().add([this] { play(); }, false);
}

Narrator::~Narrator() {
    Runtime::instance().scheduler().remove(slot_);
    Runtime::instance().scheduler().remove(playSlot_);
}

bool Narrator::animated() const {
    return !form_.description().phases.empty();
}

// The description's names, the window's, the access keys, Escape, the scene's key and the
// presses told, each in its own step.
void Narrator::applyTo(Form& form) {
    nameControls(form);
    const std::vector<CommandButton*> buttons = buttonsInOrder(form);
    giveAccessKeys(form, buttons);
    letEscapeGoBack(form, buttons);
    if (animated()) {
        auto* describe = new QShortcut(QKeySequence(describeSceneKey), window_);
        QObject::connect(describe, &QShortcut::activated, form.context(), [this] { describeScene(); });
    }
    tellPresses(form);
}

// The names and descriptions of the controls and of the window.
void Narrator::nameControls(Form& form) {
    const Description& d = form.description();
    for (const Description::Name& n : d.names) {
        Control* c = form.control(n.control);
        if (c->kind() == ControlKind::Menu) {
            if (QMenu* menu = static_cast<Menu*>(c)->popup())
                menu->setAccessibleName(n.name);
            else if (QAction* entry = static_cast<Menu*>(c)->action())
                setSpokenName(entry, n.name);
            continue;
        }
        QWidget* w = c->widget();
        w->setAccessibleName(n.name);
        if (!n.description.isEmpty())
            w->setAccessibleDescription(n.description);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(n.name);
        // The label that names a field is known by the field's name, as the runtime names it.
        for (const ControlDesign& row : form.design().controls)
            if (row.name == n.control && !row.labelName.isEmpty())
                form.control(row.labelName)->widget()->setAccessibleName(n.name);
    }
    if (!d.title.isEmpty())
        window_->setAccessibleName(d.title);
    // An animation's window is described by its scene, which the screen reader reads with the
    // caption as the window opens.
    if (animated())
        window_->setAccessibleDescription(joined({d.scene, d.start, QString::fromUtf8(sceneKeyHint)}));
    else if (!d.window.isEmpty())
        window_->setAccessibleDescription(d.window);
    for (const QString& name : d.menuButtons)
        static_cast<ButtonView*>(form.button(name).widget())->setOpensMenu(true);
}

// The form's buttons, in its focus order first.
std::vector<CommandButton*> Narrator::buttonsInOrder(Form& form) {
    std::vector<CommandButton*> buttons;
    for (const QString& name : form.tabOrder())
        if (form.control(name)->kind() == ControlKind::CommandButton)
            buttons.push_back(&form.button(name));
    for (const auto& c : form.controls())
        if (c->kind() == ControlKind::CommandButton &&
            std::find(buttons.begin(), buttons.end(), c.get()) == buttons.end())
            buttons.push_back(static_cast<CommandButton*>(c.get()));
    return buttons;
}

// A caption's "&" where the design gives one; for every other button one that only the screen
// reader tells, so that the captions stay as designed.
void Narrator::giveAccessKeys(Form& form, const std::vector<CommandButton*>& buttons) {
    QString used;
    for (CommandButton* b : buttons)
        if (const QChar marked = markedLetter(b->caption()); !marked.isNull())
            used += marked;
    for (CommandButton* b : buttons) {
        auto* view = static_cast<ButtonView*>(b->widget());
        if (!markedLetter(b->caption()).isNull())
            continue;
        const QChar letter = freeLetter(view->accessibleName(), used);
        if (letter.isNull())
            continue;
        const QKeySequence key(
            QKeyCombination(Qt::AltModifier, Qt::Key(Qt::Key_A + (letter.unicode() - 'a'))));
        view->setAccessKey(key);
        auto* shortcut = new QShortcut(key, window_);
        QObject::connect(shortcut, &QShortcut::activated, form.context(), [view] {
            if (view->isEnabled() && view->isVisible()) {
                view->setFocus(Qt::ShortcutFocusReason);
                view->click();
            }
        });
    }
}

// Escape does what "Volver" does. An open list or menu takes the key first and closes (a
// menu by itself, a combo box's list through ListEscape), so the form stays.
void Narrator::letEscapeGoBack(Form& form, const std::vector<CommandButton*>& buttons) {
    for (CommandButton* b : buttons) {
        if (b->widget()->accessibleName() != QLatin1String("Volver"))
            continue;
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
        QWidget* view = b->widget();
        QObject::connect(escape, &QShortcut::activated, form.context(), [view] {
            if (view->isEnabled() && view->isVisible())
                static_cast<ButtonView*>(view)->click();
        });
        break;
    }
}

// The buttons whose press is told, after their handler.
void Narrator::tellPresses(Form& form) {
    const Description& d = form.description();
    for (const Description::Press& press : d.presses) {
        auto* button = static_cast<ButtonView*>(form.button(press.control).widget());
        QObject::connect(button, &QPushButton::clicked, form.context(), [this, name = press.control] {
            if (form_.loaded())
                pressed(name);
        });
    }
}

QWidget* Narrator::firstFocus() const {
    if (animated())
        for (const auto& c : form_.controls())
            if (c->kind() == ControlKind::CommandButton &&
                static_cast<const CommandButton*>(c.get())->caption() == QLatin1String("Repetir"))
                return c->widget();
    const QList<QString>& order = form_.tabOrder();
    return order.isEmpty() ? nullptr : form_.control(order.front())->widget();
}

void Narrator::opened(bool again) {
    const Description& d = form_.description();
    if (!animated()) {
        if (!d.opening.isEmpty())
            post(-1, d.opening);
        return;
    }
    phase_ = 0;
    if (again) {
        // The window stays, and so does the focus: only this is heard.
        const QString told = joined({d.restarted, d.scene, d.start});
        sayNow(told);
        holdUntilHeard(told);
        return;
    }
    // As the window opens the screen reader reads its caption and description, then the button
    // with the focus.
    // Between the caption and the description, the labels of three words and more that name
    // no field.
    QStringList heard{form_.caption()};
    for (const auto& c : form_.controls())
        if (c->kind() == ControlKind::Label && c->visible() && !d.paragraphs.contains(c->name()))
            if (const QString name = c->widget()->accessibleName().isEmpty()
                                         ? static_cast<const rt::Label*>(c.get())->caption()
                                         : c->widget()->accessibleName();
                name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3)
                heard << name;
    const QWidget* first = firstFocus();
    heard << window_->accessibleDescription() << (first ? first->accessibleName() : QString());
    holdUntilHeard(heard.join(QLatin1Char(' ')), first ? buttonWords : 0);
}

void Narrator::holdUntilHeard(const QString& first, int moreWords) {
    if (!Runtime::instance().readerListening())
        return;
    form_.halt();
    const qsizetype words = first.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() + moreWords;
    Runtime::instance().scheduler().start(playSlot_, readerDelay + int(words * 60000 / voiceWordsPerMinute));
}

void Narrator::play() {
    Runtime::instance().scheduler().stop(playSlot_);
    form_.enter([this] { form_.startTimers(); });
}

void Narrator::changed(const QString& control, const QString& text) {
    for (const Description::Watch& value : form_.description().spokenValues)
        if (value.control == control)
            setSpokenValue(form_.control(control)->widget(),
                           text.isEmpty() ? QString() : value.say(form_, text));
    const auto& watches = form_.description().watches;
    for (size_t i = 0; i < watches.size(); ++i) {
        if (watches[i].control != control)
            continue;
        const QString said = watches[i].say(form_, text);
        if (said.isEmpty()) {
            pending_.erase(int(i));
            spoken_.erase(int(i));
        } else {
            post(int(i), said);
        }
    }
}

void Narrator::typed(const QString& control, const QString& text) {
    const int index = int(form_.description().numbers.indexOf(control));
    if (index < 0)
        return;
    const int source = numberSource + index;
    if (const QString reason = UnreadableReason(ReadingOf(text)); reason.isEmpty()) {
        pending_.erase(source);
        spoken_.erase(source);
    } else {
        refused_[source] = text;
        post(source, QStringLiteral("%1 %2.").arg(text, reason));
    }
}

void Narrator::pressed(const QString& control) {
    for (const Description::Press& press : form_.description().presses)
        if (press.control == control)
            if (const QString said = press.say(form_); !said.isEmpty())
                sayNow(said);
}

void Narrator::afterEvent() {
    const Description& d = form_.description();
    const auto& phases = d.phases;
    while (phase_ < phases.size() && phases[phase_].reached(form_)) {
        const Description::Phase& reached = phases[phase_++];
        if (!reached.told)
            continue;
        // After the end, the page's own text.
        QStringList told{reached.text};
        if (phase_ == phases.size())
            for (const QString& paragraph : d.paragraphs) {
                const QString spoken = form_.label(paragraph).widget()->accessibleName();
                told << (spoken.isEmpty() ? form_.label(paragraph).caption().simplified() : spoken);
            }
        sayNow(told.join(QLatin1Char(' ')));
    }
}

void Narrator::keyTyped(const QObject* into) {
    // What the student types into a watched field is theirs: the program's next write there is
    // news again, even with the text it wrote last.
    const QWidget* focus = into && into->isWidgetType() ? static_cast<const QWidget*>(into) : nullptr;
    const auto& watches = form_.description().watches;
    for (size_t i = 0; i < watches.size(); ++i) {
        const QWidget* w = form_.control(watches[i].control)->widget();
        // The key may go to a child of the watched widget, such as a combo box's line edit, hence
        // the ancestor test.
        if (focus && w && (focus == w || w->isAncestorOf(focus)))
            spoken_.erase(int(i));
    }
    // A key typed while something waits starts the quiet time again, so that speech does not cut
    // into typing.
    if (!pending_.empty())
        Runtime::instance().scheduler().start(slot_, quiet);
}

QString Narrator::sceneNow() const {
    const Description& d = form_.description();
    // phase_ counts the phases reached, so the current one is at phase_ - 1: after two, phases[1]
    // is told. At 0 the start text stands in.
    return joined({d.scene, phase_ == 0 ? d.start : d.phases[phase_ - 1].text});
}

void Narrator::describeScene() {
    // Catches up on phases reached since the last event, so that the description is of the scene
    // as it stands now.
    afterEvent();
    sayNow(sceneNow());
}

// Only the latest text of each source is kept, so a field written 1, 2, 3 in quick succession is
// announced once, as 3.
void Narrator::post(int source, const QString& text) {
    pending_[source] = text;
    Runtime::instance().scheduler().start(slot_, quiet);
}

void Narrator::due() {
    Runtime::instance().scheduler().stop(slot_);
    QStringList said;
    const QStringList& numbers = form_.description().numbers;
    for (const auto& [source, text] : pending_) {
        // A refusal is about a text that the field may no longer hold (the program wrote over it).
        if (source >= numberSource &&
            form_.textBox(numbers[source - numberSource]).text() != refused_[source])
            continue;
        if (spoken_[source] != text) {
            said << text;
            spoken_[source] = text;
        }
    }
    pending_.clear();
    if (!said.isEmpty())
        speak(said.join(QLatin1Char(' ')));
}

// An immediate text replaces whatever was waiting. It neither reads nor writes spoken_, so asking
// for the scene twice tells it twice.
void Narrator::sayNow(const QString& text) {
    pending_.clear();
    Runtime::instance().scheduler().stop(slot_);
    speak(text);
}

void Narrator::speak(const QString& text) {
    // Only the form that takes input speaks: one beneath another form or a message box is
    // not what the student is working with.
    if (!form_.takesInput())
        return;
    // The runtime is told only of texts that pass the check above; a text refused there is not
    // kept for later, since both callers have already emptied pending_.
    Runtime::instance().announced(form_, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window_, text);
    // Polite lets the screen reader finish what it is saying first.
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    view_->announce(text);
#endif
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboardLast_ = true;
        // No form may be open yet when a key arrives. The key is reported before the widget
        // handles it, so spoken_ is cleared ahead of any change the key causes.
        if (Form* top = Runtime::instance().topForm())
            top->keyTyped(watched);
        break;
    case QEvent::MouseButtonPress:
        keyboardLast_ = false;
        break;
    default:
        break;
    }
    // The event is passed on to the base filter, not consumed, so watching does not alter how
    // input reaches the widgets.
    return QObject::eventFilter(watched, event);
}

} // namespace kinetra::rt
