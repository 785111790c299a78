// SPDX-License-Identifier: GPL-3.0-or-later
// What the forms runtime offers a screen reader, the keyboard and the window manager: a
// field's text in one run, the roles of the windows, Alt and Enter, the window hints, the
// edge of a window without a title bar, minimising, and a window that another program destroys.
#include "runtime/runtime.h"
#include "runtime/widgets.h"
#include "support/session.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// A form with a field, two buttons and an access key.
class Panel : public rt::Form {
public:
    explicit Panel(const rt::FormDesign& d = design()) : Form(d) {}
    int presses = 0;

    static rt::FormDesign design() {
        using namespace rt::design;
        return {
            .name = "Panel",
            .caption = "Panel",
            .width = 4000,
            .height = 2000,
            .tabOrder = {"Text1", "Command1", "Command2"},
            .controls =
                {
                    TextBox("Text1", 120, 120, 1200, 375).labelledBy("Label1"),
                    Label("Label1", 1440, 120, 1200, 375, "Masa:"),
                    CommandButton("Command1", 120, 600, 1215, 495, "Contar").onClick(&Panel::count),
                    CommandButton("Command2", 1440, 600, 1215, 495, "&Volver").onClick(&Panel::back),
                },
        };
    }

private:
    void count() { ++presses; }
    void back() { unload(); }
};

// The same panel with a minimise button.
class MinimisablePanel final : public Panel {
public:
    MinimisablePanel() : Panel(minimisable()) {}
    static rt::FormDesign minimisable() {
        rt::FormDesign d = design();
        d.controlBox = true;
        d.minButton = true;
        return d;
    }
};

// The same panel with another border.
template <rt::BorderStyle Border> class BorderedPanel final : public Panel {
public:
    BorderedPanel() : Panel(bordered()) {}
    static rt::FormDesign bordered() {
        rt::FormDesign d = design();
        d.border = Border;
        return d;
    }
};

// The same panel where "Contar" is "&Valor": Alt+V belongs to two buttons.
class AmbiguousPanel final : public Panel {
public:
    AmbiguousPanel() : Panel(ambiguous()) {}
    static rt::FormDesign ambiguous() {
        rt::FormDesign d = design();
        d.controls[2].caption = QStringLiteral("&Valor");
        return d;
    }
};

QLineEdit* field(const rt::Form& form) {
    return static_cast<QLineEdit*>(form.textBox("Text1").widget());
}

QAccessible::Role role(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->role();
}

} // namespace

class KeyboardAndWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // A screen reader reads a field's text run by run: the run at any offset is the whole text.
    void fieldTextIsOneRun_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("686") << u"686"_s;
        QTest::newRow("70") << u"70"_s;
        QTest::newRow("exponent") << u"2345E+12"_s;
        QTest::newRow("one digit") << u"7"_s;
    }
    void fieldTextIsOneRun() {
        QFETCH(QString, typed);
        auto& form = session->open<Panel>();
        QVERIFY(test::type(form, "Masa", typed));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field(form));
        QCOMPARE(node->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Value), typed);
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(typed.size()));
        QCOMPARE(text->text(0, text->characterCount()), typed);
        for (int offset = 0; offset <= int(typed.size()); ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(typed.size()));
        }
        // Tab into a filled field selects it all, and the selection is the whole value.
        field(form)->selectAll();
        int start = -1, end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), typed);
    }

    // The window a form has no opener for is a frame; a form shown above another, a dialog.
    void windowRoles() {
        using Opener = test::Opener<Panel>;
        auto& opener = session->open<Opener>();
        QCOMPARE(role(opener.window()), QAccessible::Window);
        Panel* panel = opener.press();
        QVERIFY(panel);
        QCOMPARE(role(panel->window()), QAccessible::Dialog);
        QVERIFY(QAccessible::queryAccessibleInterface(panel->window())->state().modal);
        QCOMPARE(test::accessibleName(panel->window()), QString("Panel"));
    }

    // Alt with a key types nothing into a field; Alt and an access key still press the button.
    void altNeverTypes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("unloaded");
        QTest::newRow("Alt+P, no access key") << int(Qt::Key_P) << 0 << false;
        QTest::newRow("Alt+1") << int(Qt::Key_1) << 0 << false;
        QTest::newRow("Alt+V, the access key of Volver") << int(Qt::Key_V) << 0 << true;
    }
    void altNeverTypes() {
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(bool, unloaded);
        auto& form = session->open<Panel>();
        QVERIFY(test::type(form, "Masa", "70"));
        field(form)->setFocus();
        QTest::keyClick(field(form), Qt::Key(key), Qt::AltModifier);
        session->settle();
        QCOMPARE(session->formCount(), unloaded ? 0 : 1); // an unloaded form is gone
        if (!unloaded) {
            QCOMPARE(field(form)->text(), QString("70"));
            QCOMPARE(form.presses, presses);
        }
    }

    // An access key that two buttons share presses neither: each Alt+V takes the focus to the
    // next of them, and Enter or Space then presses the one that has it.
    void ambiguousAccessKeyClicksNothing() {
        auto& form = session->open<AmbiguousPanel>();
        QWidget* valor = form.button("Command1").widget();
        QWidget* volver = form.button("Command2").widget();
        QTest::keyClick(field(form), Qt::Key_V, Qt::AltModifier);
        session->settle();
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(form.presses, 0);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first == valor || first == volver);
        QTest::keyClick(first, Qt::Key_V, Qt::AltModifier);
        session->settle();
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(form.presses, 0);
        QCOMPARE(QApplication::focusWidget(), first == valor ? volver : valor);
        QCOMPARE(field(form)->text(), QString());
        valor->setFocus();
        QTest::keyClick(valor, Qt::Key_Space);
        QCOMPARE(form.presses, 1);
    }

    // Enter presses the command button that has the focus; in a field it presses nothing.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::newRow("Enter on the button") << u"Command1"_s << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("keypad Enter on the button")
            << u"Command1"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Space on the button") << u"Command1"_s << int(Qt::Key_Space) << 0 << 1;
        QTest::newRow("Enter in the field") << u"Text1"_s << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("Ctrl+Enter on the button")
            << u"Command1"_s << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        auto& form = session->open<Panel>();
        QWidget* target = form.control(focus)->widget();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        session->settle();
        QCOMPARE(form.presses, presses);
        QVERIFY(form.loaded());
        for (const auto* button : form.window()->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault()); // still no default buttons
            QVERIFY(!button->autoDefault());
        }
    }

    // The window manager is told both what it may do with a window and what it draws.
    void windowHints_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("controlBox");
        QTest::addColumn<bool>("minButton");
        QTest::addColumn<bool>("maxButton");
        QTest::addColumn<uint>("functions");
        QTest::addColumn<uint>("decorations");
        // functions: resize 2, move 4, minimise 8, maximise 16, close 32; decorations: border 2,
        // resize handle 4, title 8, menu 16, minimise button 32, maximise button 64.
        QTest::newRow("main window: close box and minimise button")
            << 3 << u"Kinetra"_s << true << true << false << 44u << 58u;
        QTest::newRow("form without a control box") << 3 << u"Peso"_s << false << false << false << 4u << 10u;
        QTest::newRow("single border, no control box")
            << 1 << u"Información sobre el autor"_s << false << false << false << 4u << 10u;
        QTest::newRow("close box only") << 3 << u"Acerca de..."_s << true << false << false << 36u << 26u;
        QTest::newRow("sizable with close box and maximise button")
            << 2 << u"Ventana"_s << true << false << true << 54u << 94u;
        QTest::newRow("splash: no caption, no control box")
            << 3 << u""_s << false << false << false << 0u << 0u;
        QTest::newRow("no border") << 0 << u"Sin borde"_s << true << true << true << 0u << 0u;
    }
    void windowHints() {
        QFETCH(int, border);
        QFETCH(QString, caption);
        QFETCH(bool, controlBox);
        QFETCH(bool, minButton);
        QFETCH(bool, maxButton);
        QFETCH(uint, functions);
        QFETCH(uint, decorations);
        rt::FormDesign d{.caption = caption,
                         .border = rt::BorderStyle(border),
                         .controlBox = controlBox,
                         .minButton = minButton,
                         .maxButton = maxButton};
        const rt::WindowHints hints = rt::windowHints(d);
        QCOMPARE(hints.flags, 3u); // both stated
        QCOMPARE(hints.functions, functions);
        QCOMPARE(hints.decorations, decorations);
    }

    // A fixed border cannot be dragged to another size: the window asks for a fixed-size frame
    // (on Windows, one without the sizing edge) and its least and greatest sizes are its size.
    void fixedBordersCannotBeResized_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("fixedFrame");
        QTest::newRow("fixed dialog") << int(rt::BorderStyle::FixedDialog) << true;
        QTest::newRow("fixed single") << int(rt::BorderStyle::FixedSingle) << true;
        QTest::newRow("sizable") << int(rt::BorderStyle::Sizable) << false;
    }
    void fixedBordersCannotBeResized() {
        QFETCH(int, border);
        QFETCH(bool, fixedFrame);
        rt::Form* form = nullptr;
        switch (rt::BorderStyle(border)) {
        case rt::BorderStyle::FixedDialog:
            form = &session->open<BorderedPanel<rt::BorderStyle::FixedDialog>>();
            break;
        case rt::BorderStyle::FixedSingle:
            form = &session->open<BorderedPanel<rt::BorderStyle::FixedSingle>>();
            break;
        default:
            form = &session->open<BorderedPanel<rt::BorderStyle::Sizable>>();
        }
        const QWidget* window = form->window();
        QCOMPARE(bool(window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint), fixedFrame);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        if (fixedFrame) {
            QCOMPARE(window->minimumSize(), QSize(267, 133)); // 4000 x 2000 twips
            QCOMPARE(window->maximumSize(), QSize(267, 133));
        }
    }

    // Minimised by the window manager: only a form with a minimise button that takes input stays
    // so; otherwise every form comes back (a form minimised goes with the forms beneath it).
    void minimising_data() {
        QTest::addColumn<bool>("minButton");
        QTest::addColumn<bool>("formAbove");
        QTest::addColumn<bool>("staysMinimised");
        QTest::newRow("form without a minimise button") << false << false << false;
        QTest::newRow("form with a minimise button") << true << false << true;
        QTest::newRow("form with one, beneath a form without") << true << true << false;
    }
    void minimising() {
        QFETCH(bool, minButton);
        QFETCH(bool, formAbove);
        QFETCH(bool, staysMinimised);
        rt::Form& below = minButton ? static_cast<rt::Form&>(session->open<MinimisablePanel>())
                                    : static_cast<rt::Form&>(session->open<Panel>());
        rt::Form* above = nullptr;
        if (formAbove) {
            above = &session->runtime().show<Panel>();
            session->settle();
            above->window()->setWindowState(Qt::WindowMinimized);
        }
        below.window()->setWindowState(Qt::WindowMinimized);
        session->settle();
        QCOMPARE(below.window()->isMinimized(), staysMinimised);
        if (above)
            QVERIFY(!above->window()->isMinimized());
    }

    // A field holds 32767 characters (Qt's limit for a line). A paste or a key that would make
    // its text longer is refused whole, never cut: the field keeps what it held, and a box, which
    // a screen reader reads, says why. The number below reads as 1; cut to 32767 characters, it
    // would lose its exponent.
    void longPasteRefusedWhole_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<bool>("refused");
        const QString full(32767, u'7');
        const QString number = u'1' + QString(32766, u'0') + u"E-32766"_s;
        QTest::newRow("32767 characters") << u""_s << full << true << false;
        QTest::newRow("32768 characters") << u""_s << full + u'7' << true << true;
        QTest::newRow("a number of 32774 characters") << u"5"_s << number << true << true;
        QTest::newRow("a million characters") << u"5"_s << QString(1'000'000, u'1') << true << true;
        QTest::newRow("added to a text, up to 32767") << u"12"_s << QString(32765, u'3') << false << false;
        QTest::newRow("added to a text, one beyond") << u"12"_s << QString(32766, u'3') << false << true;
        QTest::newRow("replacing a full field") << full << u"8"_s << true << false;
    }
    void longPasteRefusedWhole() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(bool, replacing);
        QFETCH(bool, refused);
        auto& form = session->open<Panel>();
        form.textBox("Text1").setText(before);
        QVERIFY(test::paste(field(form), pasted, replacing ? test::Paste::Replacing : test::Paste::AtTheEnd));
        const QString whole = replacing ? pasted : before + pasted;
        QCOMPARE(form.textBox("Text1").text().size(), refused ? before.size() : whole.size());
        QVERIFY(form.textBox("Text1").text() == (refused ? before : whole));
        QCOMPARE(test::messageBoxCount(), refused ? 1 : 0);
        if (!refused)
            return;
        QCOMPARE(
            test::messageBoxText(),
            u"El texto no cabe en este campo, que admite como mucho 32767 caracteres. El campo sigue como "
            "estaba."_s);
        QVERIFY(test::answerMessageBox());
        QVERIFY(form.takesInput());
        QCOMPARE(field(form), form.window()->focusWidget());
    }

    // A key that would make a full field longer is refused the same way.
    void keyIntoAFullField() {
        auto& form = session->open<Panel>();
        const QString full(32767, u'7');
        QVERIFY(test::paste(field(form), full));
        QTest::keyClick(field(form), Qt::Key_1);
        session->settle();
        QVERIFY(form.textBox("Text1").text() == full);
        QCOMPARE(test::messageBoxCount(), 1);
        QVERIFY(test::answerMessageBox());
        // Once a character goes, one comes in again.
        QTest::keyClick(field(form), Qt::Key_Backspace);
        QTest::keyClick(field(form), Qt::Key_1);
        session->settle();
        QVERIFY(form.textBox("Text1").text() == QString(32766, u'7') + u'1');
        QCOMPARE(test::messageBoxCount(), 0);
    }

#if defined(KINETRA_HAVE_XCB)
    // Another X client destroys a modal form's window: the form is unloaded as its "Volver"
    // would, and the form beneath takes input again.
    void destroyedWindowUnloadsTheForm() {
        using Opener = test::Opener<Panel>;
        auto& opener = session->open<Opener>();
        Panel* panel = opener.press();
        QVERIFY(panel);
        QVERIFY(!opener.takesInput());
        QVERIFY(test::destroyFromOutside(panel->window()->winId()));
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), &opener);
        QVERIFY(opener.takesInput());
        // A window of no form changes nothing.
        QVERIFY(test::destroyFromOutside(opener.window()->winId() + 1000));
        QCOMPARE(session->formCount(), 1);
    }
#endif
};

QTEST_MAIN(KeyboardAndWindows)
#include "tst_keyboard_and_windows.moc"
