// SPDX-License-Identifier: GPL-3.0-or-later
// The help, about and author pages of the main window's "?" menu.
#include "app/main_window.h"
#include "calculators/weight_calculator.h"
#include "pages/about_page.h"
#include "pages/author_page.h"
#include "pages/help_page.h"
#include "support/session.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// Checks the three pages for their texts, window style, focus, spoken names, pictures and layout,
// and for how they open and close. A test names its page by a Page value and gets it in one of two
// ways: alone, as the session's only form, or through the main window's menu when modality,
// ownership or the return to the main window matters. Both ways go through the one session member,
// which is made anew for each data row, so no row depends on another. The pictures of the controls
// taken by snapshot serve to show that input, waiting and reopening leave a page unchanged. One
// test leaves the pages and types into the weight calculator, to hold the help text to what the
// program does.
enum class Page { Help, About, Author };

// What a user sees of a form's controls: place, size, state and text.
QStringList snapshot(const rt::Form& form) {
    // The rows follow the order of the form's controls, so two snapshots are equal only when that
    // order is the same too.
    QStringList rows;
    for (const auto& c : form.controls()) {
        QString text;
        switch (c->kind()) {
        case rt::ControlKind::Label:
            text = form.label(c->name()).caption();
            break;
        case rt::ControlKind::CommandButton:
            text = form.button(c->name()).caption();
            break;
        case rt::ControlKind::TextBox:
            text = form.textBox(c->name()).text();
            break;
        // Other kinds, such as lines and images, still give a row with their place, size and
        // state; only the brackets stay empty, so a changed picture inside an unchanged frame does
        // not show here.
        default:
            break;
        }
        // A button could read "Command2 10,20 80x25 visible=1 enabled=1 [Volver]". The text is
        // filled in last because each arg() replaces the lowest marker left: a caption holding
        // "%1" would otherwise swallow a later value.
        rows << QStringLiteral("%1 %2,%3 %4x%5 visible=%6 enabled=%7 [%8]")
                    .arg(c->name())
                    .arg(c->left())
                    .arg(c->top())
                    .arg(c->width())
                    .arg(c->height())
                    .arg(c->visible())
                    .arg(c->enabled())
                    .arg(text);
    }
    return rows;
}

// The artwork's file type in the resources: the SVG itself, or the PNG rendered at build time.
#ifdef KINETRA_PNG_ARTWORK
const QLatin1String artworkSuffix(".png");
#else
const QLatin1String artworkSuffix(".svg");
#endif

// Null when the control is not drawn by a QLabel. The callers use the result at once, so the name
// must be that of a label.
QLabel* labelWidget(const rt::Form& form, const QString& name) {
    return qobject_cast<QLabel*>(form.label(name).widget());
}

} // namespace

// Lets a Page be stored as a column of test data and fetched again. The macro specialises a Qt
// template, so it stands at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Page)

class Pages : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // Opens the page with no main window beneath it, which makes it the last form: unloading it
    // ends the program, as helpPageCopiesDoNotReact expects.
    rt::Form& open(Page page) {
        switch (page) {
        case Page::Help:
            return session->open<HelpPage>();
        case Page::About:
            return session->open<AboutPage>();
        case Page::Author:
            // Author leaves the switch for the return below, so every path returns a form while
            // the switch still names each enumerator.
            break;
        }
        return session->open<AuthorPage>();
    }

    // The page chosen from the "?" menu of the main window, as a user opens it.
    rt::Form& openFromMainWindow(rt::Form& main, Page page) {
        // These are the menu entries' control names, not their captions. Whatever is neither Help
        // nor About falls to the author entry, so a new Page value needs its own branch here and
        // in open().
        const char* entry = page == Page::Help    ? "mnuhelp"
                            : page == Page::About ? "mnuacercaaaaaaa"
                                                  : "mnuaa";
        // Triggers the action itself, without showing the menu. The page has to be up before the
        // top form is read, hence the settling in between.
        main.menu(entry).action()->trigger();
        session->settle();
        // This is whatever form is on top: had nothing opened, it would be the main window itself,
        // which is why volverUnloadsThePage compares the two first.
        return *session->top();
    }

    static void addPages() {
        QTest::addColumn<Page>("page");
        QTest::newRow("Form25") << Page::Help;
        QTest::newRow("Form18") << Page::About;
        QTest::newRow("Form24") << Page::Author;
    }

private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row, and cleanup also after a check that
    // failed and returned early, so a page left open by one row does not reach the next.
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // The author page's Label1 has no row here; authorsNoteSpeaksToTheUserAndLeadsToTheBox checks
    // it by its traits instead of word for word.
    void texts_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("control"); // empty: the window's caption
        QTest::addColumn<QString>("text");
        QTest::newRow("Form25") << Page::Help << u""_s << u"Ayuda general"_s;
        QTest::newRow("Form25 Label1")
            << Page::Help << u"Label1"_s
            << "        Este botón está presente en todas las fórmulas y es el encargado de borrar todos los "
               "datos de los elementos de la fórmula que el usuario puede introducir.";
        QTest::newRow("Form25 Label2") << Page::Help << u"Label2"_s << u"n E+y"_s;
        QTest::newRow("Form25 Label3")
            << Page::Help << u"Label3"_s
            << "        Los números se escriben con coma decimal (la tecla \".\" también escribe la coma) "
               "y sin separar los miles: al teclear 1.000 se escribe 1,000, que es 1, no mil. Los "
               "resultados muy grandes o muy pequeños se muestran como en la figura: \"n\" es un número y "
               "\"E+y\" indica que está multiplicado por 10 elevado a \"y\" (con el signo que se indique). "
               "Por ejemplo, 2345E+12 es 2345 multiplicado por 10 elevado a 12. Los datos también se "
               "pueden escribir así.";
        // Labels 5, 6, 4 and 7 together spell the example of Label3, 2345E+12, as 2345 x 10 with
        // the exponent 12, so a change of the example there concerns these four rows too.
        QTest::newRow("Form25 Label5") << Page::Help << u"Label5"_s << u"2345"_s;
        QTest::newRow("Form25 Label6") << Page::Help << u"Label6"_s << u"x"_s;
        QTest::newRow("Form25 Label4") << Page::Help << u"Label4"_s << u"10"_s;
        QTest::newRow("Form25 Label7") << Page::Help << u"Label7"_s << u"12"_s;
        QTest::newRow("Form25 Label8")
            << Page::Help << u"Label8"_s
            << "        Debes recordar que todos los datos deben ser introducidos en el Sistema "
               "Internacional de Unidades, no pudiendo mezclar en una ecuación metros con kilómetros, m/s "
               "con km/h, etc. La unidad que debes aplicar se muestra al final de cada campo donde se "
               "introduce el dato.";
        QTest::newRow("Form25 Label9") << Page::Help << u"Label9"_s << u"m/s"_s;
        // The sample button and the sample field have no text of their own; what they are is told
        // by their spoken names, which accessibleNames checks.
        QTest::newRow("Form25 Command1") << Page::Help << u"Command1"_s << u""_s;
        QTest::newRow("Form25 Text1") << Page::Help << u"Text1"_s << u""_s;
        // The sample clear button is Command1 on this page, so "Volver" is Command2 here and
        // Command1 on the other two.
        QTest::newRow("Form25 Command2") << Page::Help << u"Command2"_s << u"Volver"_s;
        QTest::newRow("Form18") << Page::About << u""_s << u"Acerca de..."_s;
        QTest::newRow("Form18 Label1") << Page::About << u"Label1"_s << u"Kinetra 1.0"_s;
        // The twelve blanks are part of the layout: with them the name no longer fits on the first
        // line. aboutPageNameStandsOnTheSecondLine measures the same string, so both change
        // together.
        QTest::newRow("Form18 Label2")
            << Page::About << u"Label2"_s
            << "Este programa ha sido realizado por" + QString(12, ' ') + "el Equipo de Kinetra";
        QTest::newRow("Form18 Command1") << Page::About << u"Command1"_s << u"Volver"_s;
        QTest::newRow("Form24") << Page::Author << u""_s << u"Información sobre el autor"_s;
        QTest::newRow("Form24 Label2") << Page::Author << u"Label2"_s << u"Equipo de Kinetra"_s;
        QTest::newRow("Form24 Label3")
            << Page::Author << u"Label3"_s << u"Proyecto de software educativo Kinetra"_s;
        QTest::newRow("Form24 Label4") << Page::Author << u"Label4"_s << u"Sugerencias y colaboraciones:"_s;
        // A contact a student can use: the project's web address, as its metainfo gives it.
        QTest::newRow("Form24 Label5")
            << Page::Author << u"Label5"_s << u"https://github.com/kinetra/kinetra"_s;
        QTest::newRow("Form24 Command1") << Page::Author << u"Command1"_s << u"Volver"_s;
    }
    void texts() {
        QFETCH(Page, page);
        QFETCH(QString, control);
        QFETCH(QString, text);
        rt::Form& form = open(page);
        // The caption is checked twice, as the form holds it and as the title its window really
        // bears.
        if (control.isEmpty()) {
            QCOMPARE(form.caption(), text);
            QCOMPARE(form.window()->windowTitle(), text);
            return;
        }
        // Any kind that is neither a label nor a button is read as a text box, so a row may name
        // only these three kinds.
        switch (form.control(control)->kind()) {
        case rt::ControlKind::Label:
            QCOMPARE(form.label(control).caption(), text);
            break;
        case rt::ControlKind::CommandButton:
            QCOMPARE(form.button(control).caption(), text);
            break;
        default:
            QCOMPARE(form.textBox(control).text(), text);
        }
    }

    void authorsNoteSpeaksToTheUserAndLeadsToTheBox() {
        const QString note = open(Page::Author).label("Label1").caption();
        // With the next check this pins the indent at exactly ten blanks.
        QVERIFY(note.startsWith(QString(10, ' ') + "Gracias"));
        QVERIFY(!note.startsWith(QString(11, ' ')));
        QVERIFY(note.endsWith(':'));
        // The words are converted from UTF-8 for the search because of "química"; the raw bytes
        // serve as the failure message, which names the missing word.
        for (const char* subject : {"1.0", "Kinetra", "química", "animaciones", "juegos", "programador"})
            QVERIFY2(note.contains(QString::fromUtf8(subject)), subject);
    }

    void volverUnloadsThePage_data() { addPages(); }
    void volverUnloadsThePage() {
        QFETCH(Page, page);
        auto& main = session->open<MainWindow>();
        rt::Form& form = openFromMainWindow(main, page);
        QVERIFY(&form != &main);
        // The page is modal, so the main window stays loaded but takes no input until the page is
        // gone.
        QVERIFY(!main.takesInput());
        QVERIFY(test::click(form, "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), &main);
        QVERIFY(main.takesInput());
    }

    void closeBox_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Form25") << Page::Help << false;
        QTest::newRow("Form18") << Page::About << true;
        QTest::newRow("Form24") << Page::Author << false;
    }
    void closeBox() {
        QFETCH(Page, page);
        QFETCH(bool, closeBox);
        auto& main = session->open<MainWindow>();
        rt::Form& form = openFromMainWindow(main, page);
        const Qt::WindowFlags flags = form.window()->windowFlags();
        // The conversion to bool reduces the masked flags to set or not set, so that they compare
        // with the column.
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeBox);
        QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), closeBox);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowTitleHint);

        // Asks the window to close without going through a button. A page with no close box must
        // refuse even this and stay loaded, visible and on top, since such a request can also come
        // from outside the title bar.
        form.window()->close();
        session->settle();
        if (closeBox) { // as "Volver" does
            QCOMPARE(session->formCount(), 1);
            QCOMPARE(session->top(), &main);
            QVERIFY(main.takesInput());
        } else {
            QCOMPARE(session->formCount(), 2);
            QCOMPARE(session->top(), &form);
            QVERIFY(form.loaded());
            QVERIFY(form.window()->isVisible());
            QVERIFY(!main.takesInput());
        }
    }

    // Form24 has its own taskbar button; the other two belong to the main window.
    void taskbarAndBorder_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<bool>("inTaskbar");
        QTest::addColumn<QSize>("client"); // in pixels: the design's twips, 15 to a pixel
        QTest::newRow("Form25") << Page::Help << false << QSize(438, 294);  // 6570 x 4410 twips
        QTest::newRow("Form18") << Page::About << false << QSize(311, 157); // 4665 x 2355 twips
        QTest::newRow("Form24") << Page::Author << true << QSize(473, 318); // 7095 x 4770 twips
    }
    void taskbarAndBorder() {
        QFETCH(Page, page);
        QFETCH(bool, inTaskbar);
        QFETCH(QSize, client);
        auto& main = session->open<MainWindow>();
        rt::Form& form = openFromMainWindow(main, page);
        QWidget* window = form.window();
        // The author page is a plain window without a parent, which is what gives it a taskbar
        // button; the others are dialogs owned by the main window.
        QCOMPARE(window->windowType(), inTaskbar ? Qt::Window : Qt::Dialog);
        QCOMPARE(window->parentWidget(), inTaskbar ? nullptr : main.window());
        // Holds for the author page too: having no parent does not free the main window while it
        // is open.
        QVERIFY(window->isModal());
        // Fixed borders: the client area of the design, not resizable.
        QCOMPARE(window->size(), client);
        // Equal minimum and maximum sizes leave the user no room to resize.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void helpPageCopiesDoNotReact() {
        rt::Form& form = open(Page::Help);
        QWidget* clear = test::findByName(form, "Borrar datos");
        QWidget* field = test::findByName(form, "Ejemplo de campo");
        QVERIFY(clear && field);
        QVERIFY(!clear->isEnabled());
        QVERIFY(!field->isEnabled());
        // Taken before any input, so that the comparison below covers every control of the page
        // and not just the two samples.
        const QStringList before = snapshot(form);

        QTest::mouseClick(clear, Qt::LeftButton);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, "12,5");
        QVERIFY(test::type(form, "Ejemplo de campo", "7"));
        session->settle();
        QCOMPARE(form.textBox("Text1").text(), QString());
        QCOMPARE(snapshot(form), before);
        QCOMPARE(session->top(), &form);

        // The keyboard reaches only "Volver".
        QWidget* volver = test::findByName(form, "Volver");
        // "Volver" has the focus from the start. The samples are disabled and cannot take it, so
        // Tab comes back to the same button, and Space then presses it.
        QCOMPARE(form.window()->focusWidget(), volver);
        QTest::keyClick(volver, Qt::Key_Tab);
        QCOMPARE(form.window()->focusWidget(), volver);
        QTest::keyClick(volver, Qt::Key_Space);
        session->settle();
        QVERIFY(session->ended()); // pressed: the page, opened alone, was the last form
    }

    void accessibleNames_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::newRow("Form25 clear button") << Page::Help << u"Borrar datos"_s << u"Command1"_s;
        QTest::newRow("Form25 field") << Page::Help << u"Ejemplo de campo"_s << u"Text1"_s;
        QTest::newRow("Form25 Volver") << Page::Help << u"Volver"_s << u"Command2"_s;
        QTest::newRow("Form18 bulb") << Page::About << u"bombilla amarilla"_s << u"Image1"_s;
        QTest::newRow("Form18 magnet") << Page::About << u"imán de herradura rojo"_s << u"Image2"_s;
        QTest::newRow("Form18 Volver") << Page::About << u"Volver"_s << u"Command1"_s;
        QTest::newRow("Form24 Volver") << Page::Author << u"Volver"_s << u"Command1"_s;
    }
    void accessibleNames() {
        QFETCH(Page, page);
        QFETCH(QString, name);
        QFETCH(QString, control);
        rt::Form& form = open(page);
        // Compares the widgets themselves: the spoken name must lead to this very control, not to
        // another that happens to bear the same name.
        QCOMPARE(test::findByName(form, name), form.control(control)->widget());
        // The about box is known without its caption's dots, which a screen reader spells out.
        QCOMPARE(test::accessibleName(form.window()),
                 form.caption() == u"Acerca de..."_s ? u"Acerca de"_s : form.caption());
    }

    // What the help page says of writing a number holds in a calculator: the point key writes
    // the comma, so "1.000" typed is 1,000, one kilogram; a value with "E" is read as its power of
    // ten. The weight is the mass times 9,8.
    void helpPageNumbersAreWrittenAsItSays_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("weight");
        // Traced: 2,5 x 9,8 = 24,5; 1,000 is 1 and gives 9,8; 2E3 is 2000 and gives 19600; 5E-1 is
        // 0,5 and gives 4,9. The mass column is the text left in the field, so values with "E"
        // stay as typed.
        QTest::newRow("point key, a decimal") << u"2.5"_s << u"2,5"_s << u"24,5"_s;
        QTest::newRow("no thousands") << u"1.000"_s << u"1,000"_s << u"9,8"_s;
        QTest::newRow("exponent") << u"2E3"_s << u"2E3"_s << u"19600"_s;
        QTest::newRow("negative exponent") << u"5E-1"_s << u"5E-1"_s << u"4,9"_s;
    }
    void helpPageNumbersAreWrittenAsItSays() {
        QFETCH(QString, keys);
        QFETCH(QString, mass);
        QFETCH(QString, weight);
        auto* form = session->open<test::Opener<WeightCalculator>>().press();
        QVERIFY(form);
        QWidget* field = form->textBox("Text1").widget();
        field->setFocus();
        // Typed key by key, since it is the point key that has to turn into a comma.
        QTest::keyClicks(field, keys);
        // 500 ms paced to 55 ms ticks takes 10 of them, 550 ms, so 1100 ms spans two periods and
        // the weight has been worked out whatever the phase of the timer.
        session->advance(1100); // the weight's tick, every 500 ms, paced to the 55 ms ticks
        QCOMPARE(form->textBox("Text1").text(), mass);
        QCOMPARE(form->textBox("Text2").text(), weight);
    }

    void aboutPagePictures() {
        rt::Form& form = open(Page::About);
        for (QString path : {":/light_bulb.svg", ":/horseshoe_magnet.svg", ":/stop_sign.svg"}) {
            // Each path is a copy that can be changed: ":/light_bulb.svg" becomes
            // ":/light_bulb.png" in a build with PNG artwork and stays as it is otherwise.
            path.replace(QLatin1String(".svg"), artworkSuffix);
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        // An icon made from a file that cannot be read need not be null itself, so the check asks
        // it for an actual picture.
        QVERIFY(!form.window()->windowIcon().pixmap(32, 32).isNull());
    }

    // Every word-wrapped text shows whole inside its box.
    void wrappedTextsFit_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("label");
        QTest::newRow("Form25 Label1") << Page::Help << u"Label1"_s;
        QTest::newRow("Form25 Label3") << Page::Help << u"Label3"_s;
        QTest::newRow("Form25 Label8") << Page::Help << u"Label8"_s;
        QTest::newRow("Form18 Label2") << Page::About << u"Label2"_s;
        QTest::newRow("Form24 Label1") << Page::Author << u"Label1"_s;
    }
    void wrappedTextsFit() {
        QFETCH(Page, page);
        QFETCH(QString, label);
        QLabel* text = labelWidget(open(page), label);
        // Height alone proves the fit only for wrapped text; an unwrapped line could run off the
        // right edge and still be low enough.
        QVERIFY(text->wordWrap());
        QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                 qPrintable(QString("%1 needs %2 px, has %3")
                                .arg(label)
                                .arg(text->heightForWidth(text->width()))
                                .arg(text->height())));
    }

    void aboutPageNameStandsOnTheSecondLine() {
        QLabel* text = labelWidget(open(Page::About), "Label2");
        const QFontMetrics metrics(text->font());
        // The first phrase fits on one line, but with the blanks and "el" it is too wide, so the
        // break must fall before the name. The height of exactly two lines then rules out a third.
        QVERIFY(metrics.horizontalAdvance("Este programa ha sido realizado por") <= text->width());
        QVERIFY(metrics.horizontalAdvance("Este programa ha sido realizado por" + QString(12, ' ') + "el") >
                text->width());
        QCOMPARE(text->heightForWidth(text->width()), 2 * metrics.lineSpacing());
    }

    void authorPageAddressStaysInsideItsBox() {
        rt::Form& form = open(Page::Author);
        // Line1 bounds the box on the left, the right and the top, and Line4 at the bottom. The
        // comparisons are strict, so a label that touches the frame fails, and they need Line1
        // drawn from left to right.
        const auto& top = form.line("Line1");
        const auto& bottom = form.line("Line4");
        for (const char* name : {"Label2", "Label3", "Label4", "Label5"}) {
            const rt::Label& label = form.label(name);
            QVERIFY2(label.left() > top.x1() && label.left() + label.width() < top.x2(), name);
            QVERIFY2(label.top() > top.y1() && label.top() + label.height() < bottom.y1(), name);
        }
    }

    void opensCentredAndUnchangedEveryTime_data() { addPages(); }
    void opensCentredAndUnchangedEveryTime() {
        QFETCH(Page, page);
        auto& main = session->open<MainWindow>();
        QStringList first;
        // The first round gives the reference, and the next two show that a page loaded again
        // after "Volver" keeps nothing of its earlier life. Two forms at each opening mean that
        // the previous page was unloaded.
        for (int time = 0; time < 3; ++time) {
            rt::Form& form = openFromMainWindow(main, page);
            QCOMPARE(session->formCount(), 2);
            QVERIFY(test::centred(form.window()));
            if (time == 0)
                first = snapshot(form);
            else
                QCOMPARE(snapshot(form), first);
            session->advance(60000); // nothing on the page moves meanwhile
            QCOMPARE(snapshot(form), first);
            QVERIFY(test::click(form, "Volver"));
            session->settle();
            QCOMPARE(session->top(), &main);
        }
    }
};

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(Pages)
#include "tst_pages.moc"
