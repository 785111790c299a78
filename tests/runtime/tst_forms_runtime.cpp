// SPDX-License-Identifier: GPL-3.0-or-later
// The forms runtime as the forms see it: designs in twips, timers on the clock, modality,
// the abandoned handler, message boxes and the end of the program.
#include "runtime/arithmetic.h"
#include "runtime/field_text.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"
#include "support/session.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// A small form that exercises what the real forms use.
class Probe : public rt::Form {
public:
    explicit Probe(const rt::FormDesign& d = design()) : Form(d) {}
    QStringList ticks;
    int loads = 0;

    static rt::FormDesign design() {
        using namespace rt::design;
        return {
            .name = "Probe",
            .caption = "Prueba",
            .width = 6000,
            .height = 4000,
            .controlBox = true,
            .tabOrder = {"Text2", "Text1", "Command1"},
            .controls =
                {
                    TextBox("Text1", 120, 120, 1200, 375).labelledBy("Label1"),
                    TextBox("Text2", 120, 600, 1200, 375),
                    Label("Label1", 1440, 120, 735, 500, "Abscisa inicial"),
                    Label("Label2", 1440, 700, 300, 300, "Kinetra  1.0").autoSize().font(Sans, 18),
                    CommandButton("Command1", 120, 1200, 1215, 495, "&Volver").onClick(&Probe::back),
                    CommandButton("Command2", 1440, 1200, 1215, 495, "Dividir").onClick(&Probe::divide),
                    CommandButton("Command3", 2880, 1200, 1215, 495, "Mensaje").onClick(&Probe::message),
                    CommandButton("Command4", 4200, 1200, 1215, 495, "Salir").onClick(&Probe::quit),
                    Image("Image1", 0, 2000, 480, 480).picture(":/globe_earth.svg", "globo terráqueo"),
                    PictureBox("Picture1", 0, 2200, 975, 135).backColor(qRgb(128, 64, 0)),
                    Line("Line1", 120, 3000, 3000, 3000),
                    Timer("Fast", 75).onTimer(&Probe::fast),
                    Timer("Slow", 3000).onTimer(&Probe::slow),
                    Timer("Later", 105, false).onTimer(&Probe::later),
                },
        };
    }

protected:
    void load() override { ++loads; }

private:
    void back() { unload(); }
    // Writes its first result, then fails: what it wrote stays.
    void divide() {
        textBox("Text2").setText("antes");
        const Real d = rt::NumberFromText(textBox("Text1").text());
        textBox("Text2").setText(rt::TextFromNumber((Real(1) / d).value()));
    }
    void message() {
        messageBox("Hola", rt::MessageStyle::Plain, {}, [this] { textBox("Text2").setText("cerrado"); });
    }
    void quit() {
        end();
        textBox("Text2").setText("después de End"); // never runs
    }
    void fast() {
        ticks << "Fast";
        image("Image1").move(image("Image1").left() + 50);
    }
    void slow() {
        ticks << "Slow";
        timer("Fast").setEnabled(false);
        timer("Later").setEnabled(true);
        timer("Slow").setEnabled(false);
    }
    void later() {
        ticks << "Later";
        image("Image1").move(image("Image1").left() + 49);
    }
};

// The same form without a close box.
class BoxlessProbe final : public Probe {
public:
    BoxlessProbe() : Probe(boxless()) {}
    static rt::FormDesign boxless() {
        rt::FormDesign d = design();
        d.controlBox = false;
        return d;
    }
};

// A form that shows a Probe above itself ("Abrir") and leaves by itself a second after its
// load, whatever lies above it.
class Leaving final : public rt::Form {
public:
    Leaving() : Form(design()) {}

    static rt::FormDesign design() {
        using namespace rt::design;
        return {
            .name = "Leaving",
            .caption = "Se va",
            .width = 3000,
            .height = 1500,
            .controls =
                {
                    CommandButton("Command1", 120, 120, 1215, 495, "Abrir").onClick(&Leaving::openProbe),
                    Timer("Timer1", 1000).onTimer(&Leaving::leave),
                },
        };
    }

private:
    void openProbe() { show<Probe>(); }
    void leave() { unload(); }
};

// A form whose handlers fail or end the program, entered in each way a signal enters one, and
// two handlers that raise another inside themselves: by code (a check box's value) and through
// a signal that the toolkit sends at once (a button's click()).
class Edges final : public rt::Form {
public:
    enum class Outcome { Abandon, End };
    Edges() : Form(design()) {}
    // Kept outside the form, which End destroys.
    static inline Outcome outcome = Outcome::Abandon;
    static inline QStringList log;

    static rt::FormDesign design() {
        using namespace rt::design;
        rt::ControlDesign typed = TextBox("Text1", 120, 120, 1200, 375).named("Campo");
        typed.editHandler = [](rt::Form& form) { static_cast<Edges&>(form).handler(); };
        return {
            .name = "Edges",
            .caption = "Bordes",
            .width = 6000,
            .height = 2000,
            .controls =
                {
                    typed,
                    CommandButton("Command1", 120, 600, 1215, 495, "Falla").onClick(&Edges::handler),
                    CommandButton("Command2", 1440, 600, 1215, 495, "Mensaje").onClick(&Edges::message),
                    CommandButton("Command3", 2760, 600, 1215, 495, "Por código").onClick(&Edges::byCode),
                    CommandButton("Command4", 4080, 600, 1215, 495, "Por señal").onClick(&Edges::bySignal),
                    CheckBox("Check1", 120, 1200, 1215, 375, "Opción").onClick(&Edges::handler),
                    Timer("Timer1", 110, false).onTimer(&Edges::handler),
                    Menu("mnu1", "Menú"),
                    Menu("mnu11", "Entrada").in("mnu1").onClick(&Edges::handler),
                },
        };
    }

    void handler() {
        log << "handler";
        if (outcome == Outcome::End)
            end();
        abandon();
    }

private:
    void message() {
        messageBox("Hola", rt::MessageStyle::Plain, {}, [this] { handler(); });
    }
    void byCode() {
        log << "outer";
        checkBox("Check1").setValue(1);
        log << "outer goes on";
    }
    void bySignal() {
        log << "outer";
        static_cast<QPushButton*>(button("Command1").widget())->click();
        log << "outer goes on";
    }
};

} // namespace

Q_DECLARE_METATYPE(Edges::Outcome)

class FormsRuntime : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void twipsAddUpExactly() {
        auto& form = session->open<Probe>();
        auto& image = form.image("Image1");
        for (int i = 0; i < 40; ++i)
            image.move(image.left() + 50);
        QCOMPARE(image.left(), 2000);
        QCOMPARE(image.widget()->x(), 133); // 2000 / 15 = 133.33, rounded
        for (int i = 0; i < 30; ++i)
            image.move(image.left() + 49);
        QCOMPARE(image.left(), 3470);
        QCOMPARE(image.widget()->x(), 231); // 3470 / 15 = 231.33, rounded
        image.move(-360, -360);
        QCOMPARE(image.widget()->pos(), QPoint(-24, -24));
    }

    void fontsArePixelSizedFromPoints_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("9.75") << 9.75 << 13;
        QTest::newRow("12") << 12.0 << 16;
        QTest::newRow("13.5") << 13.5 << 18;
        QTest::newRow("18") << 18.0 << 24;
        QTest::newRow("24") << 24.0 << 32;
    }
    void fontsArePixelSizedFromPoints() {
        QFETCH(double, points);
        QFETCH(int, pixels);
        rt::FormDesign d = Probe::design();
        d.controls[2].font(rt::design::Sans, points);
        Probe form(d);
        QCOMPARE(form.label("Label1").widget()->font().pixelSize(), pixels);
        QVERIFY(form.label("Label1").widget()->font().families().contains("Liberation Sans"));
    }

    void labelsWrapOrSizeThemselves() {
        auto& form = session->open<Probe>();
        auto* wrapped = static_cast<QLabel*>(form.label("Label1").widget());
        QVERIFY(wrapped->wordWrap());
        QCOMPARE(form.label("Label1").width(), 735); // keeps its box
        const QFontMetrics metrics(wrapped->font());
        QVERIFY(metrics.horizontalAdvance("Abscisa inicial") > wrapped->width()); // so it takes two lines
        QVERIFY(metrics.horizontalAdvance("inicial") <= wrapped->width());
        auto& grown = form.label("Label2");
        const QFontMetrics big(grown.widget()->font());
        QCOMPARE(grown.width(), big.horizontalAdvance("Kinetra  1.0") * 15);
        QVERIFY(grown.width() > 300);
    }

    void windowedControlsLieOverPictures() {
        auto& form = session->open<Probe>();
        QWidget* client = form.image("Image1").widget()->parentWidget();
        const auto children = client->children();
        const qsizetype picture = children.indexOf(form.image("Image1").widget());
        const qsizetype strip = children.indexOf(form.pictureBox("Picture1").widget());
        const qsizetype label = children.indexOf(form.label("Label1").widget());
        QVERIFY(label < picture);
        QVERIFY(picture < strip); // later children are drawn on top
    }

    // Fast (75 ms) moves the picture; Slow (3000 ms) stops it and enables Later (105 ms). Under
    // classic pacing they tick every 110, 3025 and 110 ms; at exact Intervals the 40th tick of
    // Fast and Slow's tick are due together at 3000 ms, and Slow, declared later, goes first
    // unless Fast's tie rank puts it first.
    void timersTickAtTheirPacedPeriods_data() {
        QTest::addColumn<rt::Pacing>("pacing");
        QTest::addColumn<bool>("fastFirst");
        QTest::addColumn<int>("fast");  // Fast's period
        QTest::addColumn<int>("slow");  // Slow's tick
        QTest::addColumn<int>("steps"); // Fast's ticks
        QTest::addColumn<int>("later"); // Later's period
        QTest::addColumn<int>("left");  // the picture at the end: 50 twips a Fast tick, 49 a Later tick
        QTest::newRow("classic") << rt::Pacing::Classic << false << 110 << 3025 << 27 << 110 << 6250;
        QTest::newRow("exact, Fast first at the tie")
            << rt::Pacing::Exact << true << 75 << 3000 << 40 << 105 << 6900;
        QTest::newRow("exact, Slow first at the tie")
            << rt::Pacing::Exact << false << 75 << 3000 << 39 << 105 << 6850;
    }
    void timersTickAtTheirPacedPeriods() {
        QFETCH(rt::Pacing, pacing);
        QFETCH(bool, fastFirst);
        QFETCH(int, fast);
        QFETCH(int, slow);
        QFETCH(int, steps);
        QFETCH(int, later);
        QFETCH(int, left);
        session->setPacing(pacing);
        auto& form = session->open<Probe>();
        if (fastFirst)
            form.timer("Fast").setTieRank(-1);
        session->advance(fast - 1);
        QVERIFY(form.ticks.isEmpty()); // the first tick comes one period after the load
        session->advance(1);
        QCOMPARE(form.ticks, QStringList{"Fast"});
        session->advance(slow - fast);
        QCOMPARE(form.ticks.count("Fast"), steps);
        QCOMPARE(form.ticks.last(), QString("Slow"));
        // Enabling a stopped timer starts a full period from that moment.
        session->advance(later - 1);
        QCOMPARE(form.ticks.count("Later"), 0);
        session->advance(1);
        QCOMPARE(form.ticks.count("Later"), 1);
        session->advance(later * 99);
        QCOMPARE(form.ticks.count("Later"), 100);
        QCOMPARE(form.ticks.count("Fast"), steps);
        QCOMPARE(form.image("Image1").left(), left);
    }

    // Enabling a timer that is already running leaves its beat alone (a second "Convertir" does
    // not put off a row's retry); the first tick still comes one paced period after the load.
    void enablingARunningTimerKeepsItsBeat() {
        auto& form = session->open<Probe>();
        session->advance(60);
        form.timer("Fast").setEnabled(true);
        session->advance(49);
        QVERIFY(form.ticks.isEmpty());
        session->advance(1);
        QCOMPARE(form.ticks, QStringList{"Fast"});
    }

    void timersKeepTickingBeneathAModalForm() {
        auto& below = session->open<Probe>();
        below.timer("Slow").setEnabled(false);
        session->runtime().show<Probe>(); // a second form on top
        session->advance(750);
        QCOMPARE(below.ticks.count("Fast"), 6); // every 110 ms
        QCOMPARE(session->top()->window()->windowModality(), Qt::ApplicationModal);
        QVERIFY(!below.takesInput());
        QVERIFY(session->top()->takesInput());
    }

    void unloadStopsTimersAndTheProgramEndsWithTheLastForm() {
        auto& form = session->open<Probe>();
        QVERIFY(test::click(form, "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), 0);
        QVERIFY(session->ended());
        session->advance(10000); // nothing left to tick
    }

    // A form that goes takes the forms it opened with it: the form beneath
    // it takes input again and nothing of theirs ticks on.
    void unloadingAFormUnloadsTheFormsAboveIt() {
        using Opener = test::Opener<Leaving>;
        auto& opener = session->open<Opener>();
        Leaving* leaving = opener.press();
        QVERIFY(leaving);
        QVERIFY(test::click(*leaving, "Abrir"));
        session->settle();
        auto* probe = session->top<Probe>();
        QVERIFY(probe);
        QCOMPARE(probe->opener(), leaving);
        QCOMPARE(session->formCount(), 3);
        QWidget* probeWindow = probe->window();
        session->advance(1045 - 1); // Timer1's 1000 ms, paced to 19 ticks of 55 ms
        QCOMPARE(session->formCount(), 3);
        QVERIFY(!probe->ticks.isEmpty());
        QVERIFY(probeWindow->isVisible());
        session->advance(1);
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), &opener);
        QVERIFY(opener.takesInput());
        QVERIFY(!session->ended());
        session->advance(10000);
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), &opener);
    }

    void reopeningKeepsOneLevelAndStartsFromTheDesign() {
        auto& opener = session->open<Probe>();
        opener.timer("Fast").setEnabled(false);
        opener.timer("Slow").setEnabled(false);
        session->runtime().show<Probe>();
        for (int i = 0; i < 200; ++i) {
            session->advance(100);
            session->top()->reopen();
            session->settle();
        }
        QCOMPARE(session->formCount(), 2);
        auto* top = dynamic_cast<Probe*>(session->top());
        QCOMPARE(top->loads, 1);
        QCOMPARE(top->image("Image1").left(), 0);
        QCOMPARE(top->ticks.size(), 0);
        QVERIFY(test::click(*top, "Volver"));
        session->settle();
        QCOMPARE(session->top(), &opener);
        QVERIFY(opener.takesInput());
    }

    void failuresAbandonTheHandlerKeepingWhatItWrote_data() {
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << u"4"_s << u"0,25"_s;
        QTest::newRow("zero") << u"0"_s << u"antes"_s;
        QTest::newRow("letter") << u"abc"_s << u"antes"_s;
        QTest::newRow("point typed, a comma") << u"9.8"_s << u"0,102040816326531"_s;
        QTest::newRow("tiny") << u"1E-320"_s << u"antes"_s; // 1/1E-320 is beyond the double range
    }
    void failuresAbandonTheHandlerKeepingWhatItWrote() {
        QFETCH(QString, divisor);
        QFETCH(QString, shown);
        auto& form = session->open<Probe>();
        QVERIFY(test::type(form, "Abscisa inicial", divisor));
        QVERIFY(test::click(form, "Dividir"));
        QCOMPARE(form.textBox("Text2").text(), shown);
        QVERIFY(form.loaded());
    }

    void messageBoxesAreModalWithAContinuation() {
        auto& form = session->open<Probe>();
        QVERIFY(test::click(form, "Mensaje"));
        QCOMPARE(test::messageBoxCount(), 1);
        QCOMPARE(test::messageBoxTitle(), QString("Kinetra  1.0"));
        QCOMPARE(test::messageBoxText(), QString("Hola"));
        auto* box = qobject_cast<QMessageBox*>(session->runtime().messageBoxes().front());
        QCOMPARE(box->button(QMessageBox::Ok)->text(), QString("Aceptar"));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        session->advance(750); // ticks go on while it is open, every 110 ms
        QCOMPARE(form.ticks.count("Fast"), 6);
        QCOMPARE(form.textBox("Text2").text(), QString());
        QVERIFY(test::answerMessageBox());
        QCOMPARE(test::messageBoxCount(), 0);
        QCOMPARE(form.textBox("Text2").text(), QString("cerrado"));
    }

    void endRemovesEveryFormAtOnce() {
        session->open<Probe>();
        auto& top = session->runtime().show<Probe>();
        QVERIFY(test::click(top, "Salir"));
        QVERIFY(session->ended());
        QCOMPARE(session->formCount(), 0);
    }

    // However a signal enters a handler, what the handler throws (a failure, End) stops at the
    // runtime's boundary and never goes up into the toolkit that sent the signal: the failure
    // ends the handler alone, End ends the program, and the call that sent the signal returns.
    void handlersEndAtTheBoundary_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Edges::Outcome>("outcome");
        for (const char* entry :
             {"click", "tick", "text edit", "menu entry", "box continuation", "check box"}) {
            QTest::addRow("%s, failure", entry) << QString::fromLatin1(entry) << Edges::Outcome::Abandon;
            QTest::addRow("%s, End", entry) << QString::fromLatin1(entry) << Edges::Outcome::End;
        }
    }
    void handlersEndAtTheBoundary() {
        QFETCH(QString, entry);
        QFETCH(Edges::Outcome, outcome);
        Edges::log.clear();
        Edges::outcome = outcome;
        auto& form = session->open<Edges>();
        bool escaped = false;
        try {
            if (entry == "click") {
                QVERIFY(test::click(form, "Falla"));
            } else if (entry == "tick") {
                form.timer("Timer1").setEnabled(true);
                session->advance(110);
            } else if (entry == "text edit") {
                QVERIFY(test::type(form, "Campo", "1"));
            } else if (entry == "menu entry") {
                form.menu("mnu11").action()->trigger();
            } else if (entry == "box continuation") {
                QVERIFY(test::click(form, "Mensaje"));
                QVERIFY(Edges::log.isEmpty());
                QVERIFY(test::answerMessageBox());
            } else {
                QVERIFY(test::click(form, "Opción"));
            }
        } catch (...) {
            escaped = true;
        }
        QVERIFY(!escaped);
        QCOMPARE(Edges::log, QStringList{"handler"});
        QCOMPARE(session->ended(), outcome == Edges::Outcome::End);
        QCOMPARE(session->formCount(), outcome == Edges::Outcome::End ? 0 : 1);
    }

    // A handler raised inside another one: by code it runs at once, and its End ends the outer
    // handler too (nothing after the raise runs); through a signal the toolkit sends at once, it
    // waits for the outer handler to return, so that the two never overlap, and runs then.
    void handlersRaisedInsideAHandler_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Edges::Outcome>("outcome");
        QTest::addColumn<QStringList>("log");
        const QStringList byCode{"outer", "handler"}, waited{"outer", "outer goes on", "handler"};
        QTest::newRow("by code, End") << u"Por código"_s << Edges::Outcome::End << byCode;
        QTest::newRow("by code, failure")
            << u"Por código"_s << Edges::Outcome::Abandon << QStringList{"outer", "handler", "outer goes on"};
        QTest::newRow("by a signal, End") << u"Por señal"_s << Edges::Outcome::End << waited;
        QTest::newRow("by a signal, failure") << u"Por señal"_s << Edges::Outcome::Abandon << waited;
    }
    void handlersRaisedInsideAHandler() {
        QFETCH(QString, button);
        QFETCH(Edges::Outcome, outcome);
        QFETCH(QStringList, log);
        Edges::log.clear();
        Edges::outcome = outcome;
        auto& form = session->open<Edges>();
        bool escaped = false;
        try {
            QVERIFY(test::click(form, button));
        } catch (...) {
            escaped = true;
        }
        QVERIFY(!escaped);
        QCOMPARE(Edges::log, log);
        QCOMPARE(session->ended(), outcome == Edges::Outcome::End);
    }

    void closeBoxUnloadsOnlyWhereThereIsOne() {
        auto& boxless = session->open<BoxlessProbe>();
        // The window manager's close (Alt+F4) leaves a form without a close box alone.
        boxless.window()->close();
        session->settle();
        QVERIFY(boxless.loaded());
        QVERIFY(!(boxless.window()->windowFlags() & Qt::WindowCloseButtonHint));
        // One with a close box unloads as its "Volver" does.
        auto& boxed = session->runtime().show<Probe>();
        QVERIFY(boxed.window()->windowFlags() & Qt::WindowCloseButtonHint);
        boxed.window()->close();
        session->settle();
        QCOMPARE(session->formCount(), 1);
        QCOMPARE(session->top(), &boxless);
    }

    void keyboard() {
        auto& form = session->open<Probe>();
        // The design's focus order, starting with its first control.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : form.window()->focusWidget(),
                 form.textBox("Text2").widget());
        QCOMPARE(form.textBox("Text2").widget()->nextInFocusChain(), form.textBox("Text1").widget());
        // The keypad's decimal key types the comma; Enter presses no button.
        auto* field = static_cast<QLineEdit*>(form.textBox("Text1").widget());
        QTest::keyClick(field, Qt::Key_1);
        QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(field, Qt::Key_5);
        QCOMPARE(field->text(), QString("1,5"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(form.loaded());
        // "&" marks the access key.
        auto* volver = static_cast<QPushButton*>(form.button("Command1").widget());
        QCOMPARE(volver->shortcut(), QKeySequence(Qt::ALT | Qt::Key_V));
        // Escape, in a field too, does what "Volver" does.
        QTest::keyClick(field, Qt::Key_Escape);
        session->settle();
        QCOMPARE(session->formCount(), 0); // unloaded, and gone with the events that followed
    }

    // Qt's own texts speak Spanish: the field's context menu, as the message box's button.
    void qtTextsAreSpanish() {
        auto& form = session->open<Probe>();
        auto* field = static_cast<QLineEdit*>(form.textBox("Text1").widget());
        std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
        for (const char* entry :
             {"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Seleccionar todo"})
            QVERIFY2(texts.contains(QString::fromUtf8(entry)), qPrintable(texts.join('|')));
    }

    void accessibleNames() {
        auto& form = session->open<Probe>();
        QCOMPARE(test::accessibleName(form.button("Command1").widget()), QString("Volver"));
        QCOMPARE(test::accessibleName(form.textBox("Text1").widget()), QString("Abscisa inicial"));
        QWidget* picture = test::findByName(form, "globo terráqueo");
        QCOMPARE(picture, form.image("Image1").widget());
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
        QVERIFY(QAccessible::queryAccessibleInterface(form.line("Line1").layer())->state().invisible);
    }
};

QTEST_MAIN(FormsRuntime)
#include "tst_forms_runtime.moc"
