// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/session.h"

#include "runtime/widgets.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <utility>
#if defined(KINETRA_HAVE_XCB)
#include <xcb/xproto.h>
#endif

namespace kinetra::test {

Session::Session(rt::Pacing pacing) {
    auto clock = std::make_unique<rt::ManualClock>();
    // The runtime takes ownership of the clock, so this plain pointer, fetched before the move, is
    // usable only while runtime_ lives.
    clock_ = clock.get();
    runtime_ = std::make_unique<rt::Runtime>(std::move(clock));
    runtime_->setOnEnd([] {});
    // The handler captures this session, which owns the runtime and so outlives it. Texts
    // announced before listen() are dropped.
    runtime_->setOnAnnounce([this](const rt::Form&, const QString& text) {
        if (listening_)
            announcements_ << text;
    });
    setPacing(pacing);
}

QStringList Session::takeAnnouncements() {
    return std::exchange(announcements_, {});
}

Session::~Session() {
    // The runtime goes first, while the members its handlers use still exist; settle() then
    // destroys any widgets left to deleteLater(), before a next session begins.
    runtime_.reset();
    settle();
}

void Session::advance(qint64 ms) {
    clock_->advance(ms);
    settle();
}

void Session::setPacing(rt::Pacing pacing) {
    runtime_->scheduler().setPacing(pacing);
}

void Session::wakeLate(qint64 ms) {
    clock_->wakeLate(ms);
    settle();
}

void Session::settle() {
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletions, so they are sent by name, after the
    // events that may have asked for them. Pointers to widgets handed to deleteLater() dangle from
    // here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
using Roles = std::initializer_list<QAccessible::Role>;

// A name matches as a whole or by its first clause: "Masa" finds "Masa, en kilogramos".
bool named(const QString& accessibleName, const QString& name) {
    // The comma and space end the clause: "Masa" does not find "Masa total".
    return accessibleName == name || accessibleName.startsWith(name + QStringLiteral(", "));
}

// Goes depth first, a parent before its children and the children in order, and the first match
// wins. An empty role list accepts all roles.
QWidget* search(QAccessibleInterface* node, const QString& name, Roles roles) {
    if (!node)
        return nullptr;
    const bool roleMatches =
        roles.size() == 0 || std::find(roles.begin(), roles.end(), node->role()) != roles.end();
    // An accessible node need not stand for a widget; such a match is passed over, but its
    // children are still searched.
    if (roleMatches && named(node->text(QAccessible::Name), name) && node->object() &&
        node->object()->isWidgetType())
        return static_cast<QWidget*>(node->object());
    for (int i = 0, count = node->childCount(); i < count; ++i)
        if (QWidget* found = search(node->child(i), name, roles))
            return found;
    return nullptr;
}

// The field that a label of this caption (without its colon) names, as a sighted user finds it.
QWidget* byLabel(const rt::Form& form, const QString& caption) {
    for (const QLabel* label : form.window()->findChildren<QLabel*>()) {
        QString text = label->text().simplified();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        // Only a label with a buddy leads to a field. "Masa:" has lost its colon by now and must
        // equal the caption in full; no first clause is tried here.
        if (label->buddy() && text == caption)
            return label->buddy();
    }
    return nullptr;
}

// A field shares its name with the label that names it; typing goes to the field.
QWidget* findField(const rt::Form& form, const QString& name) {
    // The two roles keep the label of the same name out of the result; byLabel() serves fields
    // whose own accessible name differs.
    if (QWidget* field = search(QAccessible::queryAccessibleInterface(form.window()), name,
                                {QAccessible::EditableText, QAccessible::ComboBox}))
        return field;
    return byLabel(form, name);
}

// Buttons are looked for among the window's buttons only (not its message boxes): walking the
// whole accessible tree for each press was a fair share of what a long soak cost.
QWidget* findButton(const rt::Form& form, const QString& name) {
    for (QAbstractButton* button : form.window()->findChildren<QAbstractButton*>()) {
        // findChildren() also goes down into child windows such as dialogs, whose buttons have
        // another window().
        if (button->window() != form.window())
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
        if (node &&
            (node->role() == QAccessible::Button || node->role() == QAccessible::ButtonMenu ||
             node->role() == QAccessible::CheckBox) &&
            named(node->text(QAccessible::Name), name))
            return button;
    }
    return nullptr;
}
} // namespace

QWidget* findByName(const rt::Form& form, const QString& name) {
    // A field shares its name with its label: what the user operates comes first.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(form.window());
    if (QWidget* control = search(root, name,
                                  {QAccessible::Button, QAccessible::ButtonMenu, QAccessible::CheckBox,
                                   QAccessible::EditableText, QAccessible::ComboBox, QAccessible::Graphic}))
        return control;
    if (QWidget* field = byLabel(form, name))
        return field;
    return search(root, name, {});
}

QString accessibleName(const QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool click(const rt::Form& form, const QString& name) {
    QWidget* w = findButton(form, name);
    if (!w) {
        qWarning("no button named \"%s\" on %s", qPrintable(name), qPrintable(form.name()));
        return false;
    }
    // The click's own handlers run at once, but posted events wait: a caller that looks at what
    // opened calls settle() first.
    QTest::mouseClick(w, Qt::LeftButton);
    return true;
}

namespace {
QLineEdit* editOf(QWidget* field) {
    // The field may be the line edit or hold one, as an editable combo box does. A null field also
    // ends in the warning and null.
    auto* edit = field ? qobject_cast<QLineEdit*>(field) : nullptr;
    if (field && !edit)
        edit = field->findChild<QLineEdit*>();
    if (!edit)
        qWarning("nothing to type into");
    return edit;
}

QWidget* namedField(const rt::Form& form, const QString& fieldName) {
    QWidget* w = findField(form, fieldName);
    if (!w)
        qWarning("no field named \"%s\" on %s", qPrintable(fieldName), qPrintable(form.name()));
    return w;
}
} // namespace

bool type(QWidget* field, const QString& text) {
    QLineEdit* edit = editOf(field);
    if (!edit)
        return false;
    // As a student does: into the field, over its whole text.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    // Deleting first makes an empty text clear the field, since keyClicks() would then press
    // nothing.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    return true;
}

bool type(const rt::Form& form, const QString& fieldName, const QString& text) {
    QWidget* w = namedField(form, fieldName);
    return w && type(w, text);
}

bool paste(QWidget* field, const QString& text, Paste where) {
    QLineEdit* edit = editOf(field);
    if (!edit)
        return false;
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    // Ctrl+A leaves the whole text selected for the paste to replace; end(false) drops any
    // selection, so the paste adds to the text.
    if (where == Paste::Replacing)
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    else
        edit->end(false);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    Session::settle();
    return true;
}

bool paste(const rt::Form& form, const QString& fieldName, const QString& text, Paste where) {
    QWidget* w = namedField(form, fieldName);
    return w && paste(w, text, where);
}

QString shownText(const rt::TextBox& field) {
    const auto* edit = qobject_cast<const rt::FieldEdit*>(field.widget());
    return edit ? edit->shownText() : QString();
}

QString spokenValue(const rt::TextBox& field) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field.widget());
    return iface ? iface->text(QAccessible::Value) : QString();
}

QString spokenDescription(const rt::TextBox& field) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field.widget());
    return iface ? iface->text(QAccessible::Description) : QString();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // Without a focused widget a form must be open, for topForm() is dereferenced.
    if (!target)
        target = rt::Runtime::instance().topForm()->window();
    QTest::keyClick(target, key, modifiers);
    Session::settle();
}

bool centred(const QWidget* window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    // Margins are taken between like edges, so QRect's inclusive right and bottom cancel out. A
    // frame 801 wide on a 1920 screen, at left 559, ends at 1359: 559 - (1919 - 1359) = -1, the
    // odd pixel on the right. At left 560 it would be 1 and fail.
    const int across = (frame.left() - screen.left()) - (screen.right() - frame.right());
    const int down = (frame.top() - screen.top()) - (screen.bottom() - frame.bottom());
    if ((across == 0 || across == -1) && (down == 0 || down == -1))
        return true;
    qWarning("%s off the middle: margins left less right %d, above less below %d px",
             qPrintable(window->objectName()), across, down);
    return false;
}

int messageBoxCount() {
    return rt::Runtime::instance().messageBoxCount();
}

namespace {
QMessageBox* newestBox() {
    const auto boxes = rt::Runtime::instance().messageBoxes();
    return boxes.empty() ? nullptr : qobject_cast<QMessageBox*>(boxes.back());
}
} // namespace

QString messageBoxText() {
    // Without a box the text is empty, as it would be for a box with no text; messageBoxCount()
    // tells them apart.
    return newestBox() ? newestBox()->text() : QString();
}
QString messageBoxTitle() {
    return newestBox() ? newestBox()->windowTitle() : QString();
}

bool destroyFromOutside(WId window) {
#if defined(KINETRA_HAVE_XCB)
    // What the X server tells the program once another client has destroyed the window.
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.window = xcb_window_t(window);
    event.event = event.window;
    qintptr result = 0;
    // The event goes straight to the native event filters, under the type name Qt uses on X; this
    // call sends the X server no request to destroy the window.
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
    Session::settle();
    return true;
#else
    Q_UNUSED(window);
    qWarning("built without the X client library: no window is destroyed from outside");
    return false;
#endif
}

bool answerMessageBox() {
    QMessageBox* box = newestBox();
    // button() is null when the box offers no OK, which fails like a missing box but with its own
    // warning.
    QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
    if (!ok) {
        qWarning(box ? "the message box has no OK button" : "no message box to answer");
        return false;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
    // The box may be deleted by settle(), so it is not touched afterwards.
    Session::settle();
    return true;
}

} // namespace kinetra::test
