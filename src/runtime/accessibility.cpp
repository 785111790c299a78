// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/accessibility.h"

#include "runtime/artwork.h"
#include "runtime/field_edit.h"
#include "runtime/graph_view.h"
#include "runtime/views.h"
#include "runtime/window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <algorithm>

namespace kinetra::rt {

namespace {

// Pictures: a graphic named by what it shows.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// Lines and shapes are decoration: screen readers skip them.
class DecorationAccessible final : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// The properties that hold a menu entry's spoken name and a field's spoken value.
const char* const spokenNameProperty = "kinetraSpokenName";
const char* const spokenValueProperty = "kinetraSpokenValue";

// A list's item as a screen reader reads it: a pause for its colon ("Agua, 4180"), not the colon's
// name. The same length, so that offsets into the text stay where they are.
QString spokenItem(QString item) {
    return item.replace(QStringLiteral(": "), QStringLiteral(", "));
}

// A field's text as screen readers read it, the same under every Qt version. Qt's own interface
// for a line edit reports the run of text attributes at any offset as empty (from the offset to
// itself), and a screen reader that reads a field run by run then drops its last character:
// "686" was heard "68". A field has one run of attributes, its whole text.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        s.selected = edit()->hasSelectedText();
        s.hasPopup = edit()->contextMenuPolicy() != Qt::NoContextMenu &&
                     edit()->contextMenuPolicy() != Qt::PreventContextMenu;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        // Its own description only: Qt would otherwise read the tooltip, the whole number of a
        // fitted field, a second time.
        if (t == QAccessible::Description)
            return edit()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
    }

    // QAccessibleTextInterface
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return spoken().isEmpty() ? edit()->cursorPosition() : 0; }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override {
        const QString all = edit()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        // From the start of the text (a field's text is left-aligned and short), past the two
        // pixels a line edit keeps between its frame and its text.
        const QFontMetrics metrics(edit()->font());
        const QMargins margins = edit()->textMargins();
        const QRect inside = edit()->contentsRect().marginsRemoved(margins);
        const int x = inside.left() + 2 + metrics.horizontalAdvance(all.left(offset));
        const QRect r(x, inside.top() + (inside.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(all.at(offset)), metrics.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        QString all = edit()->text();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        edit()->setText(all.replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    QString spoken() const {
        return edit()->isReadOnly() ? edit()->property(spokenValueProperty).toString() : QString();
    }
    // The text as the screen reader is given it: a read-only field's words where it has them.
    // The text of a list's edit is read as the list reads its items.
    QString shown() const {
        QString words = spoken();
        if (!words.isEmpty())
            return words;
        return qobject_cast<QComboBox*>(edit()->parentWidget()) ? spokenItem(edit()->text()) : edit()->text();
    }
};

// A list with its text (an editable combo box), known by its own name ("Material"): Qt names it by
// its text on Linux, so its name was never heard and each item chosen was told by the list, its
// text and its name. Its value is the text, read with a comma; its children are Qt's: the list
// and the edit, which has the focus for a screen reader.
class ComboAccessible final : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return combo()->accessibleName();
        if (t == QAccessible::Value)
            return spokenItem(combo()->currentText());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->lineEdit() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* edit = combo()->lineEdit();
        if (edit && edit->isVisible() && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(edit);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (QLineEdit* edit = combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(edit);
        return QAccessibleWidget::focusChild();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = combo()->isEditable();
        s.hasPopup = true;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A command button, with the access key it is pressed by (its caption's, or one that only the
// screen reader tells), and the menu-button role where it opens a menu.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ButtonView* button) : QAccessibleWidget(button, QAccessible::Button) {}
    QAccessible::Role role() const override {
        return view()->opensMenu() ? QAccessible::ButtonMenu : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Accelerator)
            return key();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = view()->isDown();
        s.hasPopup = view()->opensMenu();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (view()->isEnabled())
                view()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    // The key pressed the button from anywhere in its window, so it is both the button's mnemonic
    // and its accelerator. The AT-SPI bridge sends these bindings joined by ";", which a reader
    // takes as "mnemonic;shortcut path;accelerator"; Orca speaks the accelerator on focus, and the
    // mnemonic only when asked to, so a lone mnemonic went unsaid.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return key().isEmpty() ? QStringList() : QStringList{key(), QString(), key()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ButtonView* view() const { return static_cast<ButtonView*>(widget()); }
    QString key() const {
        const QKeySequence key =
            view()->accessKey().isEmpty() ? QKeySequence::mnemonic(view()->text()) : view()->accessKey();
        return key.toString(QKeySequence::NativeText);
    }
};

// The page's own text: a paragraph, which a screen reader does not read with the labels of a
// window that opens; it stays in the window's review, and the form tells it when the time
// comes.
class ParagraphAccessible final : public QAccessibleWidget {
public:
    explicit ParagraphAccessible(LabelView* label) : QAccessibleWidget(label, QAccessible::Paragraph) {}
    QString text(QAccessible::Text t) const override {
        // As it is spoken, where the form gives it so.
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? static_cast<QLabel*>(widget())->text().simplified()
                                                        : widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// The announcements' label, a notification. It is known as a child of the application, not of
// its window: Orca 43 read the whole dialog again before each notification shown inside it.
class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(AnnouncementView* view)
        : QAccessibleWidget(view, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<AnnouncementView*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

// A form's window: the main window is a frame, a form shown above another a dialog, which a
// screen reader reads as a whole when it opens (its caption and the texts that name no control).
class FormWindowAccessible final : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return static_cast<FormWindow*>(widget())->isDialog() ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal();
        // While its menu or list is open, the window is not the active one: the popup took the
        // keyboard, and a screen reader told that the window was activated again left the entry
        // it had just said for the window ("Kinetra marco").
        if (QApplication::activePopupWidget())
            s.active = false;
        return s;
    }
};

// A menu entry known by its spoken name; otherwise as Qt's own entries are known.
class MenuEntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntryAccessible(QMenu* menu, QAction* entry) : menu_(menu), entry_(entry) {}

    bool isValid() const override { return menu_ && entry_; }
    QObject* object() const override { return entry_; }
    QWindow* window() const override { return menu_ ? menu_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return entry_->property(spokenNameProperty).toString();
        if (t == QAccessible::Accelerator && !entry_->shortcut().isEmpty())
            return entry_->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return menu_->actionGeometry(entry_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !menu_->isVisible() || !entry_->isVisible();
        s.focused = menu_->activeAction() == entry_;
        s.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.disabled = !entry_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && entry_->isEnabled())
            entry_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> entry_;
};

QAccessibleInterface* accessibleFactory(const QString& key, QObject* object) {
    Q_UNUSED(key);
    if (auto* entry = qobject_cast<QAction*>(object); entry && entry->property(spokenNameProperty).isValid())
        for (QObject* owner : entry->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner))
                return new MenuEntryAccessible(menu, entry);
    if (auto* field = qobject_cast<FieldEdit*>(object))
        return new FieldAccessible(field);
    if (auto* list = qobject_cast<ListView*>(object))
        return new ComboAccessible(list);
    if (auto* window = qobject_cast<FormWindow*>(object))
        return new FormWindowAccessible(window);
    if (auto* button = qobject_cast<ButtonView*>(object))
        return new ButtonAccessible(button);
    if (auto* view = qobject_cast<AnnouncementView*>(object))
        return new AnnouncementAccessible(view);
    if (auto* label = qobject_cast<LabelView*>(object); label && label->isParagraph())
        return new ParagraphAccessible(label);
    if (auto* picture = qobject_cast<PictureView*>(object))
        return new PictureAccessible(picture);
    if (auto* graph = qobject_cast<GraphView*>(object))
        return new PictureAccessible(graph);
    if (auto* w = qobject_cast<LineLayer*>(object))
        return new DecorationAccessible(w);
    if (auto* w = qobject_cast<ShapeView*>(object))
        return new DecorationAccessible(w);
    if (auto* w = qobject_cast<PictureBoxView*>(object))
        return new DecorationAccessible(w);
    return nullptr;
}

} // namespace

void setSpokenName(QAction* entry, const QString& name) {
    entry->setProperty(spokenNameProperty, name);
}

void setSpokenValue(QWidget* field, const QString& value) {
    field->setProperty(spokenValueProperty, value);
}

void unheard(const std::function<void()>& change) {
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    change();
    QAccessible::installUpdateHandler(previous);
}

void installAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(accessibleFactory);
        installed = true;
    }
}

} // namespace kinetra::rt
