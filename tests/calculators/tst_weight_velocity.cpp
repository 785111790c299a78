// SPDX-License-Identifier: GPL-3.0-or-later
// The weight and velocity calculators: results that follow the typed values on each tick,
// empty and failing inputs, the clear button, "Volver" and the "?" button.

#include "calculators/velocity_calculator.h"
#include "calculators/weight_calculator.h"
#include "explanations/velocity_example.h"
#include "explanations/weight_explanation.h"
#include "support/contrast.h"
#include "support/session.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// The recomputation timers' periods: 500 ms and 1000 ms paced to whole 55 ms system ticks.
constexpr int weightTick = 550;
constexpr int velocityTick = 1045;

// The form beneath the calculators, standing in for the main window's two buttons.
using Opener = test::Opener<WeightCalculator, VelocityCalculator>;

// Presses the opener's button for the weight or the velocity calculator.
rt::Form* press(Opener& opener, bool weight) {
    return weight ? static_cast<rt::Form*>(opener.press<WeightCalculator>())
                  : static_cast<rt::Form*>(opener.press<VelocityCalculator>());
}

QString text(const rt::Form& form, const char* field) {
    return form.textBox(QString::fromLatin1(field)).text();
}

// The velocity calculator's three inputs, typed in the order of the form.
[[nodiscard]] bool fillVelocity(const rt::Form& form, const QString& initial, const QString& acceleration,
                                const QString& time) {
    return test::type(form, "V₀", initial) && test::type(form, "aceleración", acceleration) &&
           test::type(form, "tiempo", time);
}

} // namespace

class TestWeightVelocity : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // Opens a calculator from the form beneath, as the main window does.
    template <class F> F* open() { return session->open<Opener>().press<F>(); }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void weight_data();
    void weight();
    void markedMass_data();
    void markedMass();
    void weightClearButton();
    void weightRewrittenKeepsTheCursor();
    void longWeightShowsItsBeginning();

    void velocity_data();
    void velocity();
    void velocityResultIsLocked();
    void velocityClearButton();
    void velocityFieldsAreHeardWithoutColons_data();
    void velocityFieldsAreHeardWithoutColons();

    void opensWithFocusInFirstField();
    void reopeningAfterVolverStartsEmpty_data();
    void reopeningAfterVolverStartsEmpty();
    void questionMarkKeepsCalculatorTicking_data();
    void questionMarkKeepsCalculatorTicking();
};

// --- Form3 ------------------------------------------------------------------------------------

// From a shown weight of 9,8 (mass 1), the mass is typed over; the next tick, 550 ms after the
// last, shows the result, or, when it cannot compute one, empties the weight: no 9,8 stays beside
// a mass it did not come from. A mass that is not a number is marked; an empty one is not.
void TestWeightVelocity::weight_data() {
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("marked");
    QTest::newRow("whole kilograms") << u"70"_s << u"686"_s << false;
    QTest::newRow("decimal comma") << u"2,5"_s << u"24,5"_s << false;
    QTest::newRow("point typed, a comma") << u"70.5"_s << u"690,9"_s << false;
    QTest::newRow("negative") << u"-10"_s << u"-98"_s << false;
    QTest::newRow("zero") << u"0"_s << u"0"_s << false;
    QTest::newRow("blanks around") << u" 12 "_s << u"117,6"_s << false;
    QTest::newRow("exponent") << u"1E3"_s << u"9800"_s << false;
    QTest::newRow("emptied") << u""_s << u""_s << false;
    QTest::newRow("letters") << u"abc"_s << u""_s << true;
    QTest::newRow("one blank") << u" "_s << u""_s << true;
    QTest::newRow("sign alone") << u"-"_s << u""_s << true;
    QTest::newRow("too large to read") << u"1E309"_s << u""_s << true;
    QTest::newRow("weight overflows") << u"1E308"_s << u""_s << false;
}

void TestWeightVelocity::weight() {
    QFETCH(QString, mass);
    QFETCH(QString, weight);
    QFETCH(bool, marked);
    auto* opened = open<WeightCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    QVERIFY(test::type(form, "Masa", "1"));
    session->advance(weightTick - 1);
    QCOMPARE(text(form, "Text2"), QString());
    session->advance(1);
    QCOMPARE(text(form, "Text2"), "9,8");

    QVERIFY(test::type(form, "Masa", mass));
    session->advance(weightTick - 1);
    QCOMPARE(text(form, "Text2"), "9,8");
    QVERIFY(!form.textBox("Text1").marked()); // not before the tick reads it
    session->advance(1);
    QCOMPARE(text(form, "Text2"), weight);
    QCOMPARE(text(form, "Text1"), QString(mass).replace('.', ','));
    QCOMPARE(form.textBox("Text1").marked(), marked);
    QVERIFY(!form.textBox("Text2").marked());
    // The timer goes on: a mass again gives its weight, and the mark goes with the first text
    // that reads as a number.
    QVERIFY(test::type(form, "Masa", "2"));
    QVERIFY(!form.textBox("Text1").marked());
    session->advance(weightTick);
    QCOMPARE(text(form, "Text2"), "19,6");
}

// A mass that is no number is marked at the tick that reads it: a pale red field with black
// text (a contrast of at least 4.5 to 1), which a screen reader describes as "no es un número".
// A point typed becomes a comma, also where keys come as an input method's text, one character
// at a time (as in the browser); a pasted text is kept as it is, and marked.
// Keys, or a paste; then the same as an input method's text (each key its own, a paste whole).
enum class Entry { Keys, Paste, InputMethodKeys, InputMethodPaste };
Q_DECLARE_METATYPE(Entry)

void TestWeightVelocity::markedMass_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("marked");
    QTest::newRow("letters typed") << u"abc"_s << Entry::Keys << u"abc"_s << true;
    QTest::newRow("point typed") << u"70.5"_s << Entry::Keys << u"70,5"_s << false;
    QTest::newRow("point typed, input method") << u"70.5"_s << Entry::InputMethodKeys << u"70,5"_s << false;
    QTest::newRow("point pasted") << u"70.5"_s << Entry::Paste << u"70.5"_s << true;
    QTest::newRow("point pasted, input method") << u"70.5"_s << Entry::InputMethodPaste << u"70.5"_s << true;
    QTest::newRow("comma pasted") << u"70,5"_s << Entry::Paste << u"70,5"_s << false;
}

void TestWeightVelocity::markedMass() {
    QFETCH(QString, typed);
    QFETCH(Entry, entry);
    QFETCH(QString, held);
    QFETCH(bool, marked);
    auto* opened = open<WeightCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    rt::TextBox& mass = form.textBox("Text1");
    auto* edit = qobject_cast<QLineEdit*>(mass.widget());
    const QColor base = edit->palette().color(QPalette::Base);
    if (entry == Entry::Paste) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (entry == Entry::InputMethodKeys || entry == Entry::InputMethodPaste) {
        edit->setFocus();
        const QStringList commits = entry == Entry::InputMethodPaste
                                        ? QStringList{typed}
                                        : typed.split(QString(), Qt::SkipEmptyParts);
        for (const QString& commit : commits) {
            QInputMethodEvent event;
            event.setCommitString(commit);
            QApplication::sendEvent(edit, &event);
        }
    } else {
        QVERIFY(test::type(form, "Masa", typed));
    }
    QCOMPARE(mass.text(), held);
    session->advance(weightTick);
    QCOMPARE(mass.marked(), marked);
    QCOMPARE(text(form, "Text2"), marked ? QString() : u"690,9"_s);
    QCOMPARE(test::spokenDescription(mass), marked ? u"no es un número"_s : QString());
    if (marked) {
        const QColor back = edit->palette().color(QPalette::Base);
        const QColor fore = edit->palette().color(QPalette::Text);
        QVERIFY(back.red() > back.green() && back.red() > back.blue()); // a red
        QVERIFY(test::contrast(back.rgb(), fore.rgb()) >= 4.5);
    }
    // A number again: the mark goes at once, before any tick.
    QVERIFY(test::type(form, "Masa", "1"));
    QVERIFY(!mass.marked());
    QCOMPARE(edit->palette().color(QPalette::Base), base);
    QCOMPARE(test::spokenDescription(mass), QString());
}

void TestWeightVelocity::weightClearButton() {
    auto* opened = open<WeightCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    QVERIFY(test::type(form, "Masa", "70"));
    session->advance(weightTick);
    QCOMPARE(text(form, "Text2"), "686");

    QVERIFY(test::click(form, "Borrar datos"));
    QCOMPARE(text(form, "Text1"), QString());
    QCOMPARE(text(form, "Text2"), QString());
    session->advance(1500);
    QCOMPARE(text(form, "Text2"), QString());
    // The timer goes on.
    QVERIFY(test::type(form, "Masa", "2,5"));
    session->advance(weightTick);
    QCOMPARE(text(form, "Text2"), "24,5");
}

// The tick writes the weight every time. While it does not change, the cursor the user put in
// it stays where it is.
void TestWeightVelocity::weightRewrittenKeepsTheCursor() {
    auto* opened = open<WeightCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    QVERIFY(test::type(form, "Masa", "2"));
    session->advance(weightTick);
    QCOMPARE(text(form, "Text2"), "19,6");

    auto* result = qobject_cast<QLineEdit*>(form.textBox("Text2").widget());
    QVERIFY(result);
    QTest::mouseClick(result, Qt::LeftButton);
    QTest::keyClick(result, Qt::Key_Home);
    QTest::keyClick(result, Qt::Key_Right);
    QTest::keyClick(result, Qt::Key_Right);
    QCOMPARE(result->cursorPosition(), 2); // between "19" and ",6"
    session->advance(3 * weightTick);
    QCOMPARE(text(form, "Text2"), "19,6");
    QVERIFY(result->hasFocus());
    QCOMPARE(result->cursorPosition(), 2);
}

// A new weight too long for its field shows from its first digit, the cursor before it.
void TestWeightVelocity::longWeightShowsItsBeginning() {
    auto* opened = open<WeightCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    QVERIFY(test::type(form, "Masa", "1,23456789012345")); // times 9,8: 12,09876532320981
    session->advance(weightTick);
    QCOMPARE(text(form, "Text2"), "12,0987653232098");

    auto* result = qobject_cast<QLineEdit*>(form.textBox("Text2").widget());
    QVERIFY(result);
    QVERIFY(result->fontMetrics().horizontalAdvance(result->text()) > result->width()); // it does not fit
    QCOMPARE(result->cursorPosition(), 0);
    // What the field shows at its left edge is the first character.
    result->grab(); // lays the text out as it is drawn
    const QRect inside = result->contentsRect();
    QCOMPARE(result->cursorPositionAt(QPoint(inside.left() + 1, inside.center().y())), 0);
}

// --- Form13 -----------------------------------------------------------------------------------

// From a shown velocity of 0 (all three inputs "0"), the inputs are typed over; the next tick,
// 1045 ms after the last, shows the result, or empties the velocity when it cannot compute one.
// Every input that is not a number is marked.
void TestWeightVelocity::velocity_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("acceleration");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("whole numbers") << u"2"_s << u"3"_s << u"4"_s << u"14"_s << QStringList{};
    QTest::newRow("decimal comma") << u"1,5"_s << u"2"_s << u"3"_s << u"7,5"_s << QStringList{};
    QTest::newRow("negative acceleration") << u"10"_s << u"-2"_s << u"3"_s << u"4"_s << QStringList{};
    // Every input that is no number is marked, also beside an empty one.
    QTest::newRow("initial empty, others not numbers")
        << u""_s << u"x"_s << u"y"_s << u""_s << QStringList{"Text2", "Text3"};
    QTest::newRow("acceleration empty") << u"abc"_s << u""_s << u"4"_s << u""_s << QStringList{"Text1"};
    QTest::newRow("time empty") << u"2"_s << u"3"_s << u""_s << u""_s << QStringList{};
    QTest::newRow("initial not a number") << u"abc"_s << u"3"_s << u"4"_s << u""_s << QStringList{"Text1"};
    QTest::newRow("acceleration a blank") << u"2"_s << u" "_s << u"4"_s << u""_s << QStringList{"Text2"};
    QTest::newRow("time not a number") << u"2"_s << u"3"_s << u"4s"_s << u""_s << QStringList{"Text3"};
    QTest::newRow("first and last not numbers")
        << u"abc"_s << u"3"_s << u"4s"_s << u""_s << QStringList{"Text1", "Text3"};
    QTest::newRow("product overflows") << u"1"_s << u"1E308"_s << u"10"_s << u""_s << QStringList{};
    QTest::newRow("sum overflows") << u"1,7E308"_s << u"1E308"_s << u"1"_s << u""_s << QStringList{};
}

void TestWeightVelocity::velocity() {
    QFETCH(QString, initial);
    QFETCH(QString, acceleration);
    QFETCH(QString, time);
    QFETCH(QString, velocity);
    QFETCH(QStringList, marked);
    auto* opened = open<VelocityCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    QVERIFY(fillVelocity(form, "0", "0", "0"));
    session->advance(velocityTick - 1);
    QCOMPARE(text(form, "Text4"), QString());
    session->advance(1);
    QCOMPARE(text(form, "Text4"), "0");

    QVERIFY(fillVelocity(form, initial, acceleration, time));
    session->advance(velocityTick - 1);
    QCOMPARE(text(form, "Text4"), "0");
    session->advance(1);
    QCOMPARE(text(form, "Text4"), velocity);
    for (const char* field : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(form.textBox(field).marked(), marked.contains(QLatin1String(field)));

    // Numbers again: the velocity is back at the next tick.
    QVERIFY(fillVelocity(form, "1", "2", "3"));
    session->advance(velocityTick);
    QCOMPARE(text(form, "Text4"), "7");
}

void TestWeightVelocity::velocityResultIsLocked() {
    auto* opened = open<VelocityCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    QVERIFY(fillVelocity(form, "2", "3", "4"));
    session->advance(velocityTick);
    QCOMPARE(text(form, "Text4"), "14");
    QVERIFY(test::type(form, "Velocidad", "99"));
    QCOMPARE(text(form, "Text4"), "14");
}

void TestWeightVelocity::velocityClearButton() {
    auto* opened = open<VelocityCalculator>();
    QVERIFY(opened);
    auto& form = *opened;
    QVERIFY(fillVelocity(form, "2", "3", "4"));
    session->advance(velocityTick);
    QCOMPARE(text(form, "Text4"), "14");

    QVERIFY(test::click(form, "Borrar datos"));
    for (const char* field : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(text(form, field), QString());
    session->advance(3000);
    for (const char* field : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(text(form, field), QString());
}

// A screen reader names a field by the label that names it: "V₀", not "V₀ dos puntos".
void TestWeightVelocity::velocityFieldsAreHeardWithoutColons_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name"); // the quantity and its unit in words
    QTest::newRow("V0") << u"Text1"_s << u"Label2"_s << u"V₀:"_s
                        << u"Velocidad inicial, en metros por segundo"_s;
    QTest::newRow("aceleración") << u"Text2"_s << u"Label3"_s << u"aceleración:"_s
                                 << u"Aceleración, en metros por segundo al cuadrado"_s;
    QTest::newRow("tiempo") << u"Text3"_s << u"Label4"_s << u"tiempo:"_s << u"Tiempo, en segundos"_s;
}

void TestWeightVelocity::velocityFieldsAreHeardWithoutColons() {
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    auto* opened = open<VelocityCalculator>();
    QVERIFY(opened);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(opened->textBox(field).widget());
    QCOMPARE(node->text(QAccessible::Name), name);
    const auto labels = node->relations(QAccessible::Label); // the labels that label the field
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), opened->label(label).widget());
    QCOMPARE(labels.front().first->text(QAccessible::Name), name);
    QCOMPARE(opened->label(label).caption(), caption); // the design's caption is still shown
}

// --- both -------------------------------------------------------------------------------------

void TestWeightVelocity::opensWithFocusInFirstField() {
    auto* weight = open<WeightCalculator>();
    QVERIFY(weight);
    QVERIFY(weight->textBox("Text1").widget()->hasFocus());
    QVERIFY(test::click(*weight, "Volver"));
    session->settle();
    session->top<Opener>()->press<VelocityCalculator>();
    QVERIFY(session->top<VelocityCalculator>());
    QVERIFY(session->top()->textBox("Text1").widget()->hasFocus());
}

void TestWeightVelocity::reopeningAfterVolverStartsEmpty_data() {
    QTest::addColumn<bool>("weight");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("weight") << true << QStringList{"Masa", "Peso resultante"} << QStringList{"70", "5"};
    QTest::newRow("velocity") << false << QStringList{"V₀", "aceleración", "tiempo"}
                              << QStringList{"2", "3", "4"};
}

void TestWeightVelocity::reopeningAfterVolverStartsEmpty() {
    QFETCH(bool, weight);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, typed);
    Opener& opener = session->open<Opener>();
    QVERIFY(press(opener, weight));
    rt::Form* calculator = session->top();
    QVERIFY(calculator != &opener);
    for (qsizetype i = 0; i < fields.size(); ++i)
        QVERIFY(test::type(*calculator, fields[i], typed[i]));
    session->advance(velocityTick);

    QVERIFY(test::click(*calculator, "Volver"));
    session->settle();
    QCOMPARE(session->top(), &opener);
    QVERIFY(opener.takesInput());
    session->advance(3000); // the calculator's timer went with it

    QVERIFY(press(opener, weight));
    calculator = session->top();
    QVERIFY(calculator != &opener);
    for (const auto& c : calculator->controls())
        if (c->kind() == rt::ControlKind::TextBox)
            QCOMPARE(calculator->textBox(c->name()).text(), QString());
}

// "?" covers the calculator with its explanation; the calculator goes on ticking beneath and
// takes input again when the explanation closes.
void TestWeightVelocity::questionMarkKeepsCalculatorTicking_data() {
    QTest::addColumn<bool>("weight");
    QTest::newRow("weight page") << true;
    QTest::newRow("velocity example") << false;
}

void TestWeightVelocity::questionMarkKeepsCalculatorTicking() {
    QFETCH(bool, weight);
    rt::Form* opened = press(session->open<Opener>(), weight);
    QVERIFY(opened);
    rt::Form& calculator = *opened;
    const char* result = weight ? "Text2" : "Text4";
    if (weight) {
        QVERIFY(test::type(calculator, "Masa", "70"));
    } else {
        QVERIFY(fillVelocity(calculator, "2", "3", "4"));
    }
    session->advance(200);
    QVERIFY(test::click(calculator, weight ? "Explicación del peso" : "Ejemplo de velocidad")); // the "?"
    session->settle();
    rt::Form* explanation = session->top();
    QVERIFY(weight ? bool(session->top<WeightExplanation>()) : bool(session->top<VelocityExample>()));
    QCOMPARE(explanation->opener(), &calculator);
    QVERIFY(!calculator.takesInput());

    session->advance((weight ? weightTick : velocityTick) - 200); // the first tick
    QCOMPARE(text(calculator, result), weight ? "686" : "14");

    QVERIFY(test::click(*explanation, "Volver"));
    session->settle();
    QCOMPARE(session->top(), &calculator);
    QVERIFY(calculator.takesInput());
}

QTEST_MAIN(TestWeightVelocity)
#include "tst_weight_velocity.moc"
