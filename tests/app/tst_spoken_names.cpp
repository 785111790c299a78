// SPDX-License-Identifier: GPL-3.0-or-later
// Every form as a screen reader meets it: no button, check box or field without a name that
// speech says (a name of punctuation alone, such as "?", is dropped by speech and leaves only
// the role), and every form above the main window a dialog.
#include "support/every_form.h"
#include "support/session.h"

#include <QAccessible>
#include <QTest>

using namespace kinetra;

namespace {

using test::everyForm;

// Speech says a name that has a letter or a digit in it.
bool spoken(const QString& name) {
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

// The controls of the tree that a user operates and that have no spoken name, as "role name".
void unnamed(QAccessibleInterface* node, QStringList& found) {
    if (!node || node->state().invisible)
        return;
    const QAccessible::Role role = node->role();
    const bool operated = role == QAccessible::Button || role == QAccessible::ButtonMenu ||
                          role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
                          role == QAccessible::EditableText;
    if (operated && !spoken(node->text(QAccessible::Name)))
        found << QStringLiteral("%1 \"%2\" (%3)")
                     .arg(int(role))
                     .arg(node->text(QAccessible::Name),
                          node->object() ? node->object()->objectName() : QStringLiteral("?"));
    for (int i = 0; i < node->childCount(); ++i)
        unnamed(node->child(i), found);
}

} // namespace

class SpokenNames : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void noControlWithoutASpokenName_data() {
        QTest::addColumn<int>("form");
        for (size_t i = 0; i < everyForm().size(); ++i)
            QTest::newRow(everyForm()[i].first) << int(i);
    }
    void noControlWithoutASpokenName() {
        QFETCH(int, form);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        QCOMPARE(shown.name(), QString(everyForm()[size_t(form)].first));
        QStringList found;
        unnamed(QAccessible::queryAccessibleInterface(shown.window()), found);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
        // A form above another is a dialog, which a screen reader reads whole when it opens.
        const bool main = shown.name() == "Form1" || shown.name() == "Form23";
        QCOMPARE(QAccessible::queryAccessibleInterface(shown.window())->role(),
                 main ? QAccessible::Window : QAccessible::Dialog);
    }

    // Each "?" keeps its caption and is heard by what it opens.
    void questionMarksAreHeardByWhatTheyOpen_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opens");
        const auto row = [](const char* form, const char* name, const char* opens) {
            for (size_t i = 0; i < everyForm().size(); ++i)
                if (QByteArray(everyForm()[i].first) == form)
                    QTest::newRow(form) << int(i) << QString::fromUtf8(name) << QString(opens);
        };
        row("Form1", "Menú de autor, ayuda y acerca de", "");
        row("Form3", "Explicación del peso", "Form11");
        row("Form13", "Ejemplo de velocidad", "Form16");
        row("Form4", "Visualización de la ley de Coulomb", "Form14");
        row("Form21", "Visualización de la ley de Newton", "Form22");
        row("Form8", "Explicación del movimiento rectilíneo y uniformemente variado", "Form10");
    }
    void questionMarksAreHeardByWhatTheyOpen() {
        QFETCH(int, form);
        QFETCH(QString, name);
        QFETCH(QString, opens);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        QWidget* button = test::findByName(shown, name);
        QVERIFY(button);
        // The main window's "?" opens a menu: a screen reader says "menu button".
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->role(),
                 opens.isEmpty() ? QAccessible::ButtonMenu : QAccessible::Button);
        const QString command = shown.name() == "Form1" ? "Command11" : "Command2";
        QCOMPARE(button, shown.button(command).widget());
        QCOMPARE(shown.button(command).caption(), QString("?"));
        if (opens.isEmpty())
            return;
        QVERIFY(test::click(shown, name));
        session->settle();
        QCOMPARE(session->top()->name(), opens);
    }
};

QTEST_MAIN(SpokenNames)
#include "tst_spoken_names.moc"
