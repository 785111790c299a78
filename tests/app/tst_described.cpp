// SPDX-License-Identifier: GPL-3.0-or-later
// Every form as a blind student meets it: the names and descriptions a screen reader says, the
// polite announcements (after a quiet second, only when what they say changed, never while keys
// are typed), each animation's phases at their moments under the program's classic pacing and
// its scene on F2, Escape as "Volver", the access keys and the focus orders read in order.
#include "app/main_window.h"
#include "support/every_form.h"
#include "support/session.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

using namespace kinetra;
using test::everyForm;

namespace {

// Looks a form up by its name in everyForm(), so that a test row can carry a plain int. The
// QByteArray makes this a comparison of text; two bare char pointers would be compared by address.
int formIndex(const char* name) {
    for (size_t i = 0; i < everyForm().size(); ++i)
        if (QByteArray(everyForm()[i].first) == name)
            return int(i);
    // -1 marks a name that is not in the list. names() tests for it before casting to size_t; the
    // other tests index straight away, so the names given to them have to exist.
    return -1;
}

// Finds what a screen reader would be given for a control. A menu is asked through its popup, any
// other kind through its widget. The control is dereferenced at once, so it must exist on the
// form.
QAccessibleInterface* node(const rt::Form& form, const QString& control) {
    rt::Control* c = form.control(control);
    if (c->kind() == rt::ControlKind::Menu)
        return QAccessible::queryAccessibleInterface(static_cast<rt::Menu*>(c)->popup());
    return QAccessible::queryAccessibleInterface(c->widget());
}

// Reaches the line edit behind a text box by control name, for tests that send real key events.
// The cast gives null if the box is built on another kind of widget.
QLineEdit* edit(const rt::Form& form, const char* field) {
    return qobject_cast<QLineEdit*>(form.textBox(QString::fromLatin1(field)).widget());
}

// Types one key into a field, as a student does.
void key(QLineEdit* field, char c) {
    QTest::keyClicks(field, QString(QLatin1Char(c)));
}

} // namespace

class Described : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // What was announced since the last look.
    QStringList heard() { return session->takeAnnouncements(); }

private Q_SLOTS:
    // Qt Test runs this before each row of each test, so every row starts from its own session
    // with its clock at the beginning. The moments in the tables below count from there.
    void init() {
        session = std::make_unique<test::Session>();
        // Listening starts before any form is opened; otherwise what a form tells on opening could
        // be missed.
        session->listen();
    }
    // Runs after a failed row as well, so a form left open by a failure does not reach the next
    // row.
    void cleanup() { session.reset(); }

    // --- names and descriptions, every form -----------------------------------------------------

    // "control|name" or "control|name|description", and "window||description" for the window.
    void names_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* form, const QStringList& expected) {
            QTest::newRow(form) << formIndex(form) << expected;
        };
        row("Form23",
            {"window||Kinetra 1.0, física elemental. Este programa ha sido desarrollado por el Equipo de "
             "Kinetra.",
             "Image1|la Tierra vista desde el espacio"});
        row("Form1", {"Command5|Movimiento rectilíneo uniformemente acelerado",
                      "Command11|Menú de autor, ayuda y acerca de", "mnu2|Autor, Ayuda y Acerca de"});
        row("Form2", {"Text1|Fuerza, en newtons", "Text2|Superficie, en metros cuadrados",
                      "Text3|Presión, en pascales", "Image1|Fórmula. P igual a F dividido entre S",
                      "Command2|Borrar datos"});
        row("Form3",
            {"Text1|Masa, en kilogramos", "Label1|Masa, en kilogramos", "Text2|Peso resultante, en newtons",
             "Image1|Fórmula. El peso es igual a la masa por la gravedad"});
        row("Form4", {"Text1|Primera carga, en culombios", "Text2|Segunda carga, en culombios",
                      "Text3|Distancia, en metros", "Text4|Fuerza resultante, en newtons",
                      "Image1|Fórmula. F igual a K por Q por Q prima, dividido entre d al cuadrado"});
        const QString how = "Se convierte con el botón Convertir.";
        row("Form5",
            {"Text1|Velocidad en kilómetros por hora|" + how, "Text8|Velocidad en metros por segundo|" + how,
             "Text2|Fuerza en kilopondios|" + how, "Text9|Fuerza en newtons|" + how,
             "Text3|Presión en atmósferas|" + how, "Text10|Presión en pascales|" + how,
             "Text4|Temperatura en grados Celsius|" + how, "Text11|Temperatura en kelvin|" + how});
        row("Form6",
            {"Text1|Masa del cuerpo, en kilogramos",
             "Text2|Calor específico, en julios por kilogramo y grado Celsius",
             "Text3|Temperatura final, en grados Celsius", "Text4|Temperatura inicial, en grados Celsius",
             "Text5|Energía cedida o captada, en julios", "Combo1|Material",
             "Image1|Fórmula. Q igual a c por m por, entre paréntesis, t2 menos t1"});
        row("Form7", {"Command1|Volver"});
        row("Form8",
            {"Check1|Caída libre", "text2|Velocidad inicial, en metros por segundo",
             "text3|Abscisa inicial, en metros", "text4|Aceleración, en metros por segundo al cuadrado",
             "Frame2|Tiempos inicial y final", "text5|Tiempo inicial, en segundos",
             "text6|Tiempo final, en segundos", "Text7|Posición alcanzada, en metros",
             "text1|Posición alcanzada, en kilómetros", "Text12|Ecuación del movimiento"});
        row("Form10", {"Command2|Caída libre", "Label2|X cero", "Label7|Aceleración, negativa"});
        row("Form11",
            {"Image3|Un coche de 2000 kilogramos sobre el suelo. Una flecha hacia abajo, su peso, P igual a "
             "19600 newtons.",
             "Image2|Fórmula. P igual a m por g", "Label4|P igual a 19600 newtons"});
        row("Form12", {"Label1|X, hacia abajo desde el punto de partida", "Label2|Aceleración, la gravedad"});
        row("Form13", {"Text1|Velocidad inicial, en metros por segundo",
                       "Text2|Aceleración, en metros por segundo al cuadrado", "Text3|Tiempo, en segundos",
                       "Text4|Velocidad final, en metros por segundo",
                       "Image1|Fórmula. V igual a V cero más a por incremento de t"});
        row("Form14", {"Image1|carga positiva Q prima", "Label4|Q prima", "Label1|F prima",
                       "Image3|Fórmula. F igual a K por Q por Q prima, dividido entre d al cuadrado"});
        row("Form15", {"Image5|carga positiva Q1", "Image6|carga positiva Q4"});
        row("Form16",
            {"Label3|V igual a 25 metros por segundo", "Label2|V igual a menos 25 metros por segundo"});
        row("Form18", {"window||Kinetra 1.0. Este programa ha sido realizado por el Equipo de Kinetra.",
                       "Label2|Este programa ha sido realizado por el Equipo de Kinetra."});
        row("Form21", {"Text1|Primera masa, en kilogramos", "Text2|Segunda masa, en kilogramos",
                       "Text3|Distancia, en metros", "Text4|Fuerza resultante, en newtons",
                       "Image1|Fórmula. F igual a G por m por m prima, dividido entre d al cuadrado"});
        row("Form22", {"Image1|masa m prima, un planeta rojo y azul", "Label4|m prima", "Label1|F prima",
                       "Image4|Fórmula. F igual a G por m por m prima, dividido entre d al cuadrado"});
        row("Form24",
            {"window||Dirección. Equipo de Kinetra. Proyecto de software educativo Kinetra. Sugerencias y "
             "colaboraciones en github.com/kinetra/kinetra.",
             "Label4|Sugerencias y colaboraciones"});
        row("Form26", {"Picture1|Gráficas del movimiento", "Text1|Instante 1, en segundos",
                       "Text17|Posición en el instante 6, en metros",
                       "Text18|Velocidad en el instante 6, en metros por segundo"});
        row("Form25", {"Label2|n E más y", "Label5|2345 por 10 elevado a 12", "Label9|metros por segundo"});
    }
    void names() {
        QFETCH(int, form);
        QFETCH(QStringList, expected);
        QVERIFY(form >= 0);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        for (const QString& entry : expected) {
            const QStringList parts = entry.split('|');
            QAccessibleInterface* n = parts[0] == "window"
                                          ? QAccessible::queryAccessibleInterface(shown.window())
                                          : node(shown, parts[0]);
            QVERIFY2(n, qPrintable(parts[0]));
            if (!parts[1].isEmpty())
                QCOMPARE(n->text(QAccessible::Name), parts[1]);
            if (parts.size() > 2)
                QCOMPARE(n->text(QAccessible::Description), parts[2]);
        }
    }

    // Everything a form speaks reads right under a screen reader's default punctuation: no
    // colon, semicolon or angle quotes, which are said aloud ("dos puntos"), and no symbol that is
    // spelt out ("m/s²" as "m barra s2 superíndice", "Q'" as "Q apóstrofo", "..." as "punto punto
    // punto"). Looked at: the names and descriptions of every control and window, what the form
    // says when it opens, its scene and phases, the buttons' announcements, and the page texts as
    // they are told. A web address keeps its dots and slashes.
    void spokenTextsReadRight_data() {
        QTest::addColumn<int>("form");
        for (size_t i = 0; i < everyForm().size(); ++i)
            QTest::newRow(everyForm()[i].first) << int(i);
    }
    void spokenTextsReadRight() {
        QFETCH(int, form);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        QStringList spoken;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* n) {
            if (!n)
                return;
            spoken << n->text(QAccessible::Name) << n->text(QAccessible::Description);
            for (int i = 0; i < n->childCount(); ++i)
                walk(n->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(shown.window()));
        for (const auto& c : shown.controls())
            if (c->kind() == rt::ControlKind::Menu && static_cast<rt::Menu*>(c.get())->popup())
                walk(QAccessible::queryAccessibleInterface(static_cast<rt::Menu*>(c.get())->popup()));
        const rt::Description& d = shown.description();
        spoken << d.opening << d.scene << d.start << d.restarted;
        for (const rt::Description::Phase& phase : d.phases)
            spoken << phase.text;
        for (const rt::Description::Press& press : d.presses)
            spoken << press.say(shown);
        static const QRegularExpression address(QStringLiteral("\\S+\\.\\S+/\\S*"));
        static const QRegularExpression unread(QStringLiteral("[:;«»/²³′'^=]|\\.\\.\\.|…"));
        QStringList misread;
        for (QString text : spoken)
            if (text.remove(address).contains(unread))
                misread << text.simplified();
        misread.removeDuplicates();
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QStringLiteral(" | "))));
    }

    // --- calculators' announcements ----------------------------------------------------------------

    // The formula is told a quiet second (1045 ms under the pacing) after the form opened.
    void formulaWhenOpened_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("formula");
        QTest::newRow("Peso")
            << formIndex("Form3")
            << "Fórmula. El peso es igual a la masa por la gravedad, 9,8 metros por segundo al "
               "cuadrado.";
        QTest::newRow("Velocidad") << formIndex("Form13")
                                   << "Fórmula. V igual a V cero más a por incremento de t.";
        QTest::newRow("Presión") << formIndex("Form2") << "Fórmula. P igual a F dividido entre S.";
        QTest::newRow("Coulomb")
            << formIndex("Form4")
            << "Fórmula. F igual a K por Q por Q prima, dividido entre d al cuadrado, con K "
               "igual a 9 por 10 elevado a 9.";
        QTest::newRow("Newton")
            << formIndex("Form21")
            << "Fórmula. F igual a G por m por m prima, dividido entre d al cuadrado, con G igual "
               "a 6,67 por 10 elevado a menos 11.";
        QTest::newRow("Calor") << formIndex("Form6")
                               << "Fórmula. Q igual a c por m por, entre paréntesis, t2 menos t1.";
        QTest::newRow("M.R.U.A.")
            << formIndex("Form8")
            << "Fórmula. X igual a X cero más V cero por incremento de t, más un medio de a por "
               "incremento de t al cuadrado.";
    }
    void formulaWhenOpened() {
        QFETCH(int, form);
        QFETCH(QString, formula);
        everyForm()[size_t(form)].second(*session);
        session->advance(1044);
        QCOMPARE(heard(), QStringList());
        session->advance(1);
        QCOMPARE(heard(), QStringList{formula});
        session->advance(10000); // nothing typed: nothing more to tell
        QCOMPARE(heard(), QStringList());
    }

    // Hand-worked inputs, typed at 1045 ms once the formula is told; what the form tells once
    // the ticks have written and a quiet second has passed.
    void results_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("typed"); // "field=text"
        QTest::addColumn<QString>("told");
        QTest::newRow("weight") << formIndex("Form3") << QStringList{"Text1=70"}
                                << "Peso resultante, 686 newtons.";
        QTest::newRow("velocity") << formIndex("Form13") << QStringList{"Text1=4", "Text2=2", "Text3=5"}
                                  << "Velocidad final, 14 metros por segundo.";
        QTest::newRow("pressure") << formIndex("Form2") << QStringList{"Text1=5", "Text2=2"}
                                  << "Presión, 2,5 pascales.";
        QTest::newRow("pressure, force solved")
            << formIndex("Form2") << QStringList{"Text2=2", "Text3=5"} << "Fuerza calculada, 10 newtons.";
        QTest::newRow("pressure, surface solved")
            << formIndex("Form2") << QStringList{"Text1=10", "Text3=2,5"}
            << "Superficie calculada, 4 metros cuadrados.";
        // 9E9 x 1 x 2 / 3² = 2E9
        QTest::newRow("coulomb, repelling")
            << formIndex("Form4") << QStringList{"Text1=1", "Text2=2", "Text3=3"}
            << "Fuerza resultante, 2000 millones de newtons. Las cargas se repelen.";
        QTest::newRow("coulomb, attracting")
            << formIndex("Form4") << QStringList{"Text1=-1", "Text2=2", "Text3=3"}
            << "Fuerza resultante, menos 2000 millones de newtons. Las cargas se atraen.";
        QTest::newRow("newton") << formIndex("Form21") << QStringList{"Text1=1", "Text2=1", "Text3=1"}
                                << "Fuerza resultante, 6,67 por 10 elevado a menos 11 newtons.";
        // 4180 x 2 x (80 - 20) = 501600; cooling from 80 to 20, its negative.
        QTest::newRow("heat, taken") << formIndex("Form6")
                                     << QStringList{"Text1=2", "Text2=4180", "Text3=80", "Text4=20"}
                                     << "Energía, 501600 julios. El cuerpo capta calor.";
        QTest::newRow("heat, given") << formIndex("Form6")
                                     << QStringList{"Text1=2", "Text2=4180", "Text3=20", "Text4=80"}
                                     << "Energía, menos 501600 julios. El cuerpo cede calor.";
        // 5 + 3 x 2 + 9,8 / 2 x 2² = 30,6 m; the equation is told with it.
        QTest::newRow("motion")
            << formIndex("Form8") << QStringList{"text2=3", "text3=5", "text4=9,8", "text5=1", "text6=3"}
            << "Posición alcanzada, 30,6 metros, es decir, 0,0306 kilómetros. X igual a 5, más 3 por, "
               "entre paréntesis, t menos 1, más 9,8 medios por, entre paréntesis, t menos 1, al cuadrado.";
        QTest::newRow("motion, from rest at the origin")
            << formIndex("Form8") << QStringList{"text2=0", "text3=0", "text4=2", "text5=0", "text6=3"}
            << "Posición alcanzada, 9 metros, es decir, 0,009 kilómetros. X igual a 2 medios por t al "
               "cuadrado.";
    }
    void results() {
        QFETCH(int, form);
        QFETCH(QStringList, typed);
        QFETCH(QString, told);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        session->advance(1045);
        heard();
        for (const QString& entry : typed) {
            const QStringList parts = entry.split('=');
            QVERIFY(test::type(edit(shown, qPrintable(parts[0])), parts[1]));
        }
        session->advance(6000);
        QCOMPARE(heard(), QStringList{told});
        // The ticks go on writing the same: nothing more is told.
        session->advance(10000);
        QCOMPARE(heard(), QStringList());
    }

    // The weight's tick every 550 ms: keys typed every half second keep every announcement back;
    // a quiet second after the last key, the last result alone is told, once.
    void noneWhileTyping() {
        rt::Form& form = everyForm()[size_t(formIndex("Form3"))].second(*session);
        session->advance(1045);
        heard();
        QLineEdit* mass = edit(form, "Text1");
        for (const char c : QByteArray("12345")) {
            key(mass, c);
            session->advance(500);
            QCOMPARE(heard(), QStringList());
        }
        // 12345 kg typed at 3045 ms; the tick at 3300 writes 120981; told at 3300 + 1045.
        session->advance(4344 - session->clock().now());
        QCOMPARE(heard(), QStringList());
        session->advance(1);
        QCOMPARE(heard(), QStringList{"Peso resultante, 120981 newtons."});
        // Typed over with a mass of the same weight: what is told is the same, nothing is told.
        QVERIFY(test::type(mass, "12345,0"));
        session->advance(5000);
        QCOMPARE(heard(), QStringList());
        // Emptied and typed again: the result is news again.
        QVERIFY(test::type(mass, ""));
        session->advance(2000);
        QVERIFY(test::type(mass, "12345"));
        session->advance(3000);
        QCOMPARE(heard(), QStringList{"Peso resultante, 120981 newtons."});
    }

    // A key typed late in the quiet wait puts the announcement off a whole quiet second: nothing
    // is told over the screen reader's echo of the key. The weight's ticks at 550 ms steps: 7 kg
    // typed at 1045 ms, the tick at 1100 writes 68,6, due at 1100 + 1045 = 2145; the key at 2095.
    void keyPutsTheAnnouncementOff_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("toldAt");
        // The mass 70: the tick at 2200 writes 686, told at 2200 + 1045.
        QTest::newRow("a digit") << int(Qt::Key_0) << "Peso resultante, 686 newtons." << 3245;
        // The caret moved: the same result, told at 2095 + 1045.
        QTest::newRow("an arrow") << int(Qt::Key_Left) << "Peso resultante, 68,6 newtons." << 3140;
    }
    void keyPutsTheAnnouncementOff() {
        QFETCH(int, key);
        QFETCH(QString, told);
        QFETCH(int, toldAt);
        rt::Form& form = everyForm()[size_t(formIndex("Form3"))].second(*session);
        session->advance(1045);
        heard();
        QLineEdit* mass = edit(form, "Text1");
        ::key(mass, '7');
        session->advance(2095 - session->clock().now());
        QCOMPARE(heard(), QStringList());
        QTest::keyClick(mass, Qt::Key(key));
        session->advance(toldAt - 1 - session->clock().now());
        QCOMPARE(heard(), QStringList());
        session->advance(1);
        QCOMPARE(heard(), QStringList{told});
    }

    // A text typed that is no number is told once, a quiet second after the last key; the
    // result stays as it was, and is told again once a number is typed.
    void notANumber_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("field");
        QTest::newRow("weight") << formIndex("Form3") << "Text1";
        QTest::newRow("newton") << formIndex("Form21") << "Text3";
        QTest::newRow("motion") << formIndex("Form8") << "text4";
    }
    void notANumber() {
        QFETCH(int, form);
        QFETCH(QString, field);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        session->advance(1045);
        heard();
        QVERIFY(test::type(edit(shown, qPrintable(field)), "7x"));
        session->advance(1044);
        QCOMPARE(heard(), QStringList());
        session->advance(1);
        QCOMPARE(heard(), QStringList{"7x no es un número."});
        session->advance(5000);
        QCOMPARE(heard(), QStringList());
        // Corrected before it was told: nothing is told.
        QVERIFY(test::type(edit(shown, qPrintable(field)), "7y"));
        QVERIFY(test::type(edit(shown, qPrintable(field)), "7"));
        session->advance(5000);
        for (const QString& told : heard())
            QVERIFY2(!told.contains("no es un número"), qPrintable(told));
    }

    // A refusal waiting for its quiet second is dropped once the program writes over the text
    // it is about: "Caída libre" writes 9,8 over the acceleration typed.
    void noRefusalOfATextGone() {
        rt::Form& form = everyForm()[size_t(formIndex("Form8"))].second(*session);
        session->advance(1045);
        heard();
        QVERIFY(test::type(edit(form, "text4"), "2,5k"));
        QVERIFY(test::click(form, "Caída libre"));
        session->advance(5000);
        for (const QString& told : heard())
            QVERIFY2(!told.contains("no es un número"), qPrintable(told));
        QCOMPARE(form.textBox("text4").text(), QString("9,8"));
    }

    // The equation's field is read in words, as its announcement says it; emptied, it reads empty.
    void equationReadInWords() {
        rt::Form& form = everyForm()[size_t(formIndex("Form8"))].second(*session);
        for (const auto& [field, text] :
             {std::pair{"text2", "3"}, {"text3", "5"}, {"text4", "9,8"}, {"text5", "1"}, {"text6", "3"}})
            QVERIFY(test::type(edit(form, field), text));
        session->advance(3000);
        QAccessibleInterface* equation = node(form, "Text12");
        const QString words =
            "X igual a 5, más 3 por, entre paréntesis, t menos 1, más 9,8 medios por, entre "
            "paréntesis, t menos 1, al cuadrado.";
        QCOMPARE(equation->text(QAccessible::Value), words);
        QCOMPARE(equation->textInterface()->text(0, equation->textInterface()->characterCount()), words);
        QVERIFY(test::click(form, "Borrar datos"));
        session->advance(3000);
        QCOMPARE(equation->text(QAccessible::Value), QString());
    }

    void clearButtons_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("told");
        QTest::newRow("weight") << formIndex("Form3") << "Text1"
                                << "Datos borrados.";
        QTest::newRow("heat") << formIndex("Form6") << "Text1"
                              << "Datos borrados. Ningún material elegido.";
        QTest::newRow("motion") << formIndex("Form8") << "text2"
                                << "Datos borrados. Opciones desmarcadas.";
        QTest::newRow("coulomb") << formIndex("Form4") << "Text1"
                                 << "Datos borrados.";
        QTest::newRow("converter") << formIndex("Form5") << "Text1"
                                   << "Datos borrados.";
    }
    void clearButtons() {
        QFETCH(int, form);
        QFETCH(QString, field);
        QFETCH(QString, told);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        QVERIFY(test::type(edit(shown, qPrintable(field)), "1"));
        if (shown.name() == "Form8")
            QVERIFY(test::click(shown, "Caída libre"));
        session->advance(5000);
        heard();
        QVERIFY(test::click(shown, shown.name() == "Form5" ? "Borrar" : "Borrar datos"));
        QCOMPARE(heard(), QStringList{told}); // at once
        session->advance(5000);
        QCOMPARE(heard(), QStringList());
    }

    void materialAndOptions() {
        rt::Form& heat = everyForm()[size_t(formIndex("Form6"))].second(*session);
        session->advance(1045);
        heard();
        heat.comboBox("Combo1").setListIndex(0); // "Agua: 4180", chosen from the list
        session->advance(110 + 1045);
        QCOMPARE(heard(),
                 QStringList{"Calor específico del agua, 4180 julios por kilogramo y grado Celsius."});
        heat.comboBox("Combo1").setListIndex(4); // "Glicerina: 2340"
        session->advance(110 + 1045);
        QCOMPARE(heard(),
                 QStringList{"Calor específico de la glicerina, 2340 julios por kilogramo y grado Celsius."});
        session.reset();
        init();

        rt::Form& motion = everyForm()[size_t(formIndex("Form8"))].second(*session);
        session->advance(1045);
        heard();
        QVERIFY(test::click(motion, "Caída libre"));
        session->advance(1045);
        QCOMPARE(heard(),
                 QStringList{"Caída libre. Aceleración fijada en 9,8 metros por segundo al cuadrado, X crece "
                             "hacia abajo, desde el punto de partida."});
        // The fixed field stays in the focus order, read-only, so that its value is heard.
        QWidget* acceleration = motion.textBox("text4").widget();
        QCOMPARE(motion.textBox("text3").widget()->nextInFocusChain(), acceleration);
        QVERIFY(acceleration->focusPolicy() & Qt::TabFocus);
        QVERIFY(QAccessible::queryAccessibleInterface(acceleration)->state().readOnly);
        QVERIFY(!motion.textBox("text4").enabled());
        QTest::keyClick(acceleration, Qt::Key_5);
        QCOMPARE(motion.textBox("text4").text(), QString("9,8"));
        QVERIFY(test::click(motion, "Caída libre"));
        session->advance(1045);
        QCOMPARE(heard(), QStringList{"Aceleración de nuevo editable."});
        QVERIFY(!QAccessible::queryAccessibleInterface(acceleration)->state().readOnly);
    }

    void conversions() {
        rt::Form& form = everyForm()[size_t(formIndex("Form5"))].second(*session);
        QVERIFY(test::type(form, "Velocidad en kilómetros por hora", "100"));
        QVERIFY(test::type(form, "Fuerza en newtons", "10"));
        QVERIFY(test::click(form, "Convertir"));
        QCOMPARE(heard(), QStringList());
        // The row timers write at 110 ms; both rows are told a quiet second later, in one.
        session->advance(110 + 1044);
        QCOMPARE(heard(), QStringList());
        session->advance(1);
        QCOMPARE(heard(),
                 QStringList{"100 kilómetros por hora son 27,7777777777778 metros por segundo. 10 newtons "
                             "son 1,02040816326531 kilopondios."});
        // A source that is no number is told at once, with the press.
        QVERIFY(test::click(form, "Borrar"));
        heard();
        QVERIFY(test::type(form, "Temperatura en kelvin", "abc"));
        QVERIFY(test::click(form, "Convertir"));
        QCOMPARE(heard(), QStringList{"No se puede convertir la temperatura. abc no es un número."});
        session->advance(3000);
        QCOMPARE(heard(), QStringList());
    }

    // The distance box: closing it empties the distance, which is told; a second box is told too.
    void distanceBox() {
        // Types a distance of zero, leaves the field, and follows the box from its appearance to
        // its answer.
        rt::Form& form = everyForm()[size_t(formIndex("Form4"))].second(*session);
        session->advance(1045);
        heard();
        // Both rounds end in the same sentence. The second shows that it is told again although
        // its words have not changed since the first.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(test::type(form, "Primera carga", "1"));
            QVERIFY(test::type(form, "Segunda carga", "1"));
            QVERIFY(test::type(form, "Distancia", "0"));
            form.textBox("Text1").widget()->setFocus(); // the distance is tested once left
            session->advance(1540);
            // Exactly one box in each round: the wait must not stack a second, and the first
            // round's must be gone by the second.
            QCOMPARE(test::messageBoxCount(), 1);
            session->advance(3000); // nothing is told over the box
            QCOMPARE(heard(), QStringList());
            QVERIFY(test::answerMessageBox());
            // The quiet second is counted from the answer; the 3000 ms spent under the box do not
            // count towards it.
            session->advance(1045);
            QCOMPARE(heard(), QStringList{"Se ha borrado la distancia."});
        }
    }

    // --- animations -----------------------------------------------------------------------------

    // Each announcement at its moment under classic pacing: nothing a millisecond before, the
    // text at it; the end goes on with the page's own paragraphs.
    void animationPhases_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("told");
        const int motion = formIndex("Form10");
        QTest::newRow("motion, amber at 3025 ms")
            << motion << 3025 << "Semáforo en ámbar. El coche sigue frenando.";
        QTest::newRow("motion, red at 8030 ms")
            << motion << 8030 << "Semáforo en rojo. El coche va muy despacio.";
        QTest::newRow("motion, end at 11825 ms")
            << motion << 11825
            << "Fin de la animación. El coche se ha detenido justo después del fin del trayecto. X es la "
               "distancia recorrida desde X cero. En una aceleración de frenado, llamada deceleración,";
        const int fall = formIndex("Form12");
        // From rest, a twip faster at each tick: 360 + 41 x 42 / 2 = 1221 twips, past 1200, at the
        // 41st tick, 2255 ms; the dome at 3300 ms.
        QTest::newRow("free fall, a third of the way")
            << fall << 2255 << "El cuerpo cae cada vez más deprisa.";
        QTest::newRow("free fall, landed")
            << fall << 3300
            << "El cuerpo ha llegado al suelo. Fin de la animación. En la caída libre de un cuerpo";
        const int velocity = formIndex("Form16");
        // Middles at 585 + 40k and 6480 - 40k: met at the 74th tick, 8140 ms; stopped at 15015.
        QTest::newRow("velocity, crossing") << velocity << 8140 << "El coche y la nube se cruzan.";
        QTest::newRow("velocity, end") << velocity << 15015
                                       << "Fin de la animación. El coche está a la derecha y la nube a la "
                                          "izquierda, la misma rapidez, 25 metros por segundo, en sentidos "
                                          "opuestos. Podemos decir que la velocidad";
        QTest::newRow("coulomb, end")
            << formIndex("Form14") << 3025
            << "Las cargas se han separado hasta los extremos de la distancia d. "
               "La fuerza F sobre Q apunta a la izquierda y la fuerza F prima sobre "
               "Q prima a la derecha, las cargas del mismo signo se repelen. En la "
               "animación podemos ver un ejemplo de fuerza de repulsión entre dos "
               "cargas del mismo signo. La fuerza de repulsión de la figura es "
               "directamente proporcional al producto de las cargas, Q y Q prima,";
        QTest::newRow("space, end")
            << formIndex("Form15") << 3520
            << "Las cuatro cargas se han alejado hacia las esquinas, Q1 arriba a la "
               "izquierda, Q2 arriba a la derecha, Q3 abajo a la izquierda y Q4 abajo "
               "a la derecha. En el esquema que acabas de observar, puedes ver el "
               "efecto por el que varias cargas se repelen entre ellas, como "
               "consecuencia de que son cargas del mismo signo, positivo.";
        QTest::newRow("newton, end") << formIndex("Form22") << 4510
                                     << "Las masas se han acercado hasta tocarse. La fuerza F sobre m apunta "
                                        "a la derecha y la fuerza F prima sobre m prima a la izquierda, las "
                                        "masas se atraen. En la animación podemos ver";
    }
    void animationPhases() {
        QFETCH(int, form);
        QFETCH(int, at);
        QFETCH(QString, told);
        everyForm()[size_t(form)].second(*session);
        session->advance(at - 1);
        for (const QString& before : heard())
            QVERIFY2(!before.startsWith(told), qPrintable(told));
        session->advance(1);
        const QStringList now = heard();
        QVERIFY2(!now.isEmpty(), "nothing told");
        QVERIFY2(now.back().startsWith(told), qPrintable(now.back()));
    }

    // An animation is described by its window, which a screen reader reads as it opens, with the
    // key that tells the scene again; nothing more is handed over before the first phase, and the
    // focus is on "Repetir".
    void animationOpening_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("described");
        QTest::newRow("motion") << formIndex("Form10")
                                << "Escena. Una carretera recta, del inicio del trayecto, en X cero, a la "
                                   "izquierda, al fin del trayecto, a la derecha. Una flecha indica la "
                                   "aceleración, negativa. Semáforo en rojo. El coche avanza hacia la "
                                   "derecha y va frenando. Pulsa F2 para oír la escena.";
        QTest::newRow("coulomb") << formIndex("Form14")
                                 << "Escena. Dos cargas positivas juntas en el centro, Q a la izquierda y Q "
                                    "prima a la derecha. Pulsa F2 para oír la escena.";
    }
    void animationOpening() {
        QFETCH(int, form);
        QFETCH(QString, described);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown.window())->text(QAccessible::Description),
                 described);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Repetir"));
        session->advance(2000);
        QCOMPARE(heard(), QStringList());
    }

    // With a screen reader listening, the storyboard waits until its opening has been spoken at
    // 175 words a minute: the motion explanation's caption (7 words), its labels of three words
    // ("Inicio del trayecto", "Fin del trayecto"), its description (45) and "Repetir" with the 5
    // words a reader adds, 64 words, 21943 ms, after the reader's 500 ms: 22443 ms, 22495 under
    // the pacing's whole 55 ms.
    void animationWaitsToBeHeard() {
        session->runtime().setReaderListening(true);
        rt::Form& form = everyForm()[size_t(formIndex("Form10"))].second(*session);
        const int wait = 22495;
        session->advance(wait - 1);
        QCOMPARE(form.image("i1").left(), 1080); // still at its design place
        session->advance(3025);
        QCOMPARE(heard(), QStringList());
        session->advance(1);
        QCOMPARE(heard(), QStringList{"Semáforo en ámbar. El coche sigue frenando."});
    }

    // F2 tells the scene as it is: at the start, mid-way and at rest.
    void describeScene_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("scene");
        const QString road =
            "Escena. Una carretera recta, del inicio del trayecto, en X cero, a la izquierda, al fin "
            "del trayecto, a la derecha. Una flecha indica la aceleración, negativa.";
        const int motion = formIndex("Form10");
        QTest::newRow("motion, start")
            << motion << 0 << road + " Semáforo en rojo. El coche avanza hacia la derecha y va frenando.";
        QTest::newRow("motion, mid-way")
            << motion << 5000 << road + " Semáforo en ámbar. El coche sigue frenando.";
        QTest::newRow("motion, at rest") << motion << 20000
                                         << road + " Fin de la animación. El coche se ha detenido justo "
                                                   "después del fin del trayecto. X es la "
                                                   "distancia recorrida desde X cero.";
        const int coulomb = formIndex("Form14");
        QTest::newRow("coulomb, start")
            << coulomb << 0
            << "Escena. Dos cargas positivas juntas en el centro, Q a la izquierda y Q prima a la derecha.";
        QTest::newRow("coulomb, mid-way")
            << coulomb << 1500
            << "Escena. Dos cargas positivas, Q y Q prima, se separan, Q hacia la "
               "izquierda y Q prima hacia la derecha.";
        QTest::newRow("newton, mid-way")
            << formIndex("Form22") << 2000
            << "Escena. Dos masas, la Tierra, m, y un planeta, m prima, se acercan una a otra.";
        const QString ground =
            "Escena. El suelo, abajo. A la izquierda, X, lo que cae, medido hacia abajo desde el punto de "
            "partida. A la derecha, una flecha hacia abajo, la aceleración de la gravedad.";
        QTest::newRow("free fall, start")
            << formIndex("Form12") << 0 << ground + " Un cuerpo, arriba, empieza a caer.";
        QTest::newRow("free fall, at rest")
            << formIndex("Form12") << 4000 << ground + " El cuerpo ha llegado al suelo. Fin de la animación.";
    }
    void describeScene() {
        QFETCH(int, form);
        QFETCH(int, at);
        QFETCH(QString, scene);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        session->advance(at);
        heard();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown.window(),
                        Qt::Key_F2);
        QCOMPARE(heard(), QStringList{scene});
    }

    // "Repetir" starts again in place: the same form and window, the focus on it, the restart
    // and the scene told at once; a second Space repeats again.
    void repeatIsTold() {
        rt::Form& form = everyForm()[size_t(formIndex("Form16"))].second(*session);
        QWidget* repeat = form.button("Command2").widget();
        QCOMPARE(QApplication::focusWidget(), repeat);
        session->advance(9000);
        QVERIFY(form.image("Image1").left() > 240);
        heard();
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(repeat, Qt::Key_Space);
            session->settle();
            QCOMPARE(session->top(), &form);
            QCOMPARE(QApplication::focusWidget(), repeat);
            QCOMPARE(form.image("Image1").left(), 240);
            QCOMPARE(heard(),
                     QStringList{"Animación reiniciada. Escena. Arriba, un coche, con una flecha hacia "
                                 "la derecha, V igual a 25 metros por segundo. Abajo, una nube, con "
                                 "una flecha hacia la izquierda, V igual a menos 25 metros por "
                                 "segundo. El coche está a la izquierda y la nube a la derecha."});
            // The storyboard from 0 ms again: the crossing at 8140 ms.
            session->advance(8139);
            QCOMPARE(heard(), QStringList());
            session->advance(1);
            QCOMPARE(heard(), QStringList{"El coche y la nube se cruzan."});
        }
    }

    // A form beneath another says nothing: the motion explanation goes on under the free fall.
    void onlyTheTopFormSpeaks() {
        rt::Form& motion = everyForm()[size_t(formIndex("Form10"))].second(*session);
        session->advance(1045);
        heard();
        QVERIFY(test::click(motion, "Caída libre"));
        session->advance(2980); // to 4025 ms: the amber light at 3025 ms is not told
        // Only the free fall's fall, at 1045 + 2255 ms: its opening is its window's description.
        QCOMPARE(heard(), QStringList{"El cuerpo cae cada vez más deprisa."});
    }

    // --- keys -----------------------------------------------------------------------------------

    // Escape acts as "Volver" on every form that has one; the main window and the splash stay.
    void escape_data() {
        // The rows come from everyForm() itself, so a form added to that list is tested here
        // without further work.
        QTest::addColumn<int>("form");
        for (size_t i = 0; i < everyForm().size(); ++i)
            QTest::newRow(everyForm()[i].first) << int(i);
    }
    // Presses Escape and then asks which form is on top: the one beneath if the form has closed,
    // the form itself if it stays.
    void escape() {
        QFETCH(int, form);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        const bool hasBack = shown.name() != "Form1" && shown.name() != "Form23";
        // The focus can be missing or belong to another window; the key then goes to the form's
        // own window, so that it is this form that answers.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == shown.window() ? focus : shown.window(), Qt::Key_Escape);
        session->settle();
        // An unloaded form is gone once the events have run: only the forms on the screen are asked.
        if (hasBack)
            QCOMPARE(session->top()->name(), QString("Opener"));
        else
            QCOMPARE(session->top(), &shown); // the main window and the splash stay
    }

    // Access keys that a screen reader tells: the caption's "&" or one of its own. The reader gets
    // a button's bindings joined by ";" and reads them as "mnemonic;shortcut path;accelerator";
    // Orca says the accelerator when the button takes the focus.
    void accessKeys_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::newRow("main, caption's") << formIndex("Form1") << "Command1"
                                         << "Alt+P";
        QTest::newRow("main, Salir") << formIndex("Form1") << "Command9"
                                     << "Alt+L"; // s taken by Conver&siones
        QTest::newRow("weight, Volver") << formIndex("Form3") << "Command1"
                                        << "Alt+V";
        QTest::newRow("weight, ?") << formIndex("Form3") << "Command2"
                                   << "Alt+E";
        QTest::newRow("weight, clear") << formIndex("Form3") << "Command3"
                                       << "Alt+B";
        QTest::newRow("converter, Borrar") << formIndex("Form5") << "Command2"
                                           << "Alt+B";
        QTest::newRow("converter, Convertir") << formIndex("Form5") << "Command1"
                                              << "Alt+C";
        QTest::newRow("motion calculator, Gráficas") << formIndex("Form8") << "Command3"
                                                     << "Alt+G";
        QTest::newRow("graphs, Copiar imagen") << formIndex("Form26") << "Command1"
                                               << "Alt+C";
        QTest::newRow("motion, Caída libre") << formIndex("Form10") << "Command2"
                                             << "Alt+C";
        QTest::newRow("motion, Repetir") << formIndex("Form10") << "Command3"
                                         << "Alt+R";
    }
    void accessKeys() {
        QFETCH(int, form);
        QFETCH(QString, button);
        QFETCH(QString, key);
        rt::Form& shown = everyForm()[size_t(form)].second(*session);
        QAccessibleInterface* n = node(shown, button);
        const QStringList bindings =
            n->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bindings.join(';'), key + ";;" + key);
        QCOMPARE(n->text(QAccessible::Accelerator), key);
    }

    // Checks that a key which is told also works, by pressing the clear button's from inside the
    // mass field.
    void accessKeyPresses() {
        rt::Form& form = everyForm()[size_t(formIndex("Form3"))].second(*session);
        QVERIFY(test::type(form, "Masa", "70"));
        session->advance(2000);
        // Makes sure there is a result to clear; without this the empty fields below would prove
        // nothing.
        QCOMPARE(form.textBox("Text2").text(), QString("686"));
        QTest::keyClick(edit(form, "Text1"), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(form.textBox("Text1").text(), QString());
        // The result is empty straight after the press, with no tick in between: the clear button
        // empties it itself and does not leave it to the next tick.
        QCOMPARE(form.textBox("Text2").text(), QString());
    }

    // Ley de Newton in reading order, from its first mass (the design's opens on the clear button
    // and runs backwards).
    void newtonFocusOrder() {
        // Walks the form with real Tab keys, so it tests the order a student meets and not just
        // the chain as stored.
        rt::Form& form = everyForm()[size_t(formIndex("Form21"))].second(*session);
        const QStringList order = {"Text1", "Text2", "Text3", "Text4", "Command1", "Command3", "Command2"};
        // The first mass must have the focus on opening, before any key is pressed.
        QCOMPARE(QApplication::focusWidget(), form.control(order[0])->widget());
        for (qsizetype i = 1; i < order.size(); ++i) {
            // Tab goes to whichever widget has the focus now, and each stop is checked before the
            // next, so a failure shows the first place where the order breaks. The result, Text4,
            // is one of the stops so that it can be read.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.control(order[i])->widget());
        }
    }

    // The "?" opened from the keyboard opens its menu beside it, not at the mouse pointer.
    void menuFromTheKeyboard() {
        rt::Form& main = session->open<MainWindow>();
        QWidget* question = main.button("Command11").widget();
        question->setFocus();
        QTest::keyClick(question, Qt::Key_Space);
        session->settle();
        QMenu* menu = main.menu("mnu2").popup();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), question->mapToGlobal(QPoint(question->width(), 0)));
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(named->text(QAccessible::Name), QString("Autor, Ayuda y Acerca de"));
        // "Acerca de..." is said without its dots, which a screen reader spells out.
        QStringList entries;
        for (int i = 0; i < named->childCount(); ++i)
            if (named->child(i)->role() == QAccessible::MenuItem)
                entries << named->child(i)->text(QAccessible::Name);
        QCOMPARE(entries, (QStringList{"Autor", "Ayuda", "Acerca de"}));
        // A menu button; while its menu is open the window is not the active one, so that a
        // screen reader does not leave the first entry for the window.
        QCOMPARE(QAccessible::queryAccessibleInterface(question)->role(), QAccessible::ButtonMenu);
        QVERIFY(!QAccessible::queryAccessibleInterface(main.window())->state().active);
        menu->close();
        session->settle();
        QVERIFY(QAccessible::queryAccessibleInterface(main.window())->state().active);
    }

    // The heat list is known by its name, not by its text; an item chosen is its value, read with
    // a comma, and so is the text of its edit, which has the focus for a screen reader.
    void materialList() {
        rt::Form& heat = everyForm()[size_t(formIndex("Form6"))].second(*session);
        QWidget* combo = heat.comboBox("Combo1").widget();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), QString("Material"));
        QCOMPARE(list->text(QAccessible::Value), QString());
        heat.comboBox("Combo1").setListIndex(1); // "Alcohol: 2508"
        QCOMPARE(list->text(QAccessible::Name), QString("Material"));
        QCOMPARE(list->text(QAccessible::Value), QString("Alcohol, 2508"));
        QCOMPARE(list->childCount(), 2);
        QCOMPARE(list->child(0)->role(), QAccessible::List);
        QCOMPARE(list->child(0)->childCount(), 12);
        QAccessibleInterface* edit = list->child(1);
        QCOMPARE(edit->role(), QAccessible::EditableText);
        QCOMPARE(edit->object(), list->focusChild()->object());
        QCOMPARE(list->indexOfChild(edit), 1);
        QCOMPARE(edit->textInterface()->text(0, edit->textInterface()->characterCount()),
                 QString("Alcohol, 2508"));
        QCOMPARE(heat.comboBox("Combo1").text(), QString("Alcohol: 2508")); // what the form reads
    }
};

// Makes the QApplication that the widgets need and runs all the slots. The class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(Described)
#include "tst_described.moc"
