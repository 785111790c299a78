// SPDX-License-Identifier: GPL-3.0-or-later
// Form8: the accelerated-motion calculator.
#include "calculators/motion_calculator.h"

#include "calculators/motion_graphs.h"
#include "calculators/physics/motion.h"
#include "explanations/motion_explanation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Lays out the form and ties its controls to the methods below. Nothing recomputes as the student
// types: two timers poll the fields, positionTick for the two abscissas and equationTick for the
// equation, so a change shows at the next tick. The four options only write into and lock input
// fields, and the ticks then read those texts like typed ones. heard() adds what a screen reader
// says, and motion() hands the same input texts to the graphs.
rt::FormDesign MotionCalculator::design() {
    using namespace rt::design;
    // The control names are the link between the parts: the members in the header look their
    // controls up by these strings, and heard() refers to them again. A renamed control has to be
    // renamed in all three places.
    return {
        .name = u"Form8"_s,
        .caption = u"Movimiento rectilíneo y uniformemente acelerado"_s,
        .left = 1170,
        .top = 870,
        .width = 7665,
        .height = 5160,
        .border = BorderStyle::FixedDialog,
        .font = Font(Serif, 9.75),
        .tabOrder = {u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Command1"_s, u"text1"_s, u"text2"_s, u"text3"_s,
                     u"text4"_s, u"text5"_s, u"text6"_s, u"Check4"_s, u"Text7"_s, u"Command2"_s,
                     u"Command4"_s, u"Text12"_s, u"Command3"_s},
        .controls =
            {
                Timer("Timer4", 1250).onTimer(&MotionCalculator::equationTick),
                TextBox("Text12", 3840, 4560, 3615, 435).locked().font(Serif, 13.5).labelledBy("Label10"),
                ClearButton("Command4", 2280, 4680).onClick(&MotionCalculator::clearAll),
                // Named by what it opens: "?" alone is not spoken.
                CommandButton("Command2", 1680, 4560, 495, 495, "?")
                    .font(Sans, 13.5)
                    .named("Explicación del movimiento rectilíneo y uniformemente variado")
                    .onClick(&MotionCalculator::explain),
                // In the free room between the clear button and the equation.
                CommandButton("Command3", 2760, 4560, 975, 495, "&Gráficas")
                    .font(Sans, 8.25)
                    .onClick(&MotionCalculator::showGraphs),
                TextBox("Text7", 5040, 3240, 1935, 405).locked().font(Sans, 8.25).labelledBy("Label4"),
                Timer("Timer2", 1500).onTimer(&MotionCalculator::positionTick),
                Frame("Frame2", 4080, 1680, 3255, 1215, "Incremento de tiempo (Δt)").font(Sans, 8.25),
                TextBox("text6", 1320, 720, 975, 375).font(Sans, 8.25).in("Frame2").labelledBy("Label7"),
                TextBox("text5", 1320, 240, 975, 375).font(Sans, 8.25).in("Frame2").labelledBy("Label6"),
                Label("Label30", 2400, 720, 150, 405, "s").autoSize().font(Serif, 18).in("Frame2"),
                Label("Label29", 2400, 240, 150, 405, "s").autoSize().font(Serif, 18).in("Frame2"),
                Label("Label7", 240, 720, 990, 375, "Tiempo final")
                    .transparent()
                    .font(Sans, 8.25)
                    .in("Frame2"),
                Label("Label6", 240, 240, 975, 375, "Tiempo inicial").font(Sans, 8.25).in("Frame2"),
                TextBox("text4", 1080, 3960, 1575, 375).font(Sans, 8.25).labelledBy("Label5"),
                TextBox("text3", 1080, 3360, 1695, 375).font(Sans, 8.25).labelledBy("Label3"),
                TextBox("text2", 1080, 2760, 1695, 375)
                    .backColor(designColor(0x00FFFFFF))
                    .font(Sans, 8.25)
                    .labelledBy("Label2"),
                TextBox("text1", 5040, 3720, 1935, 375).locked().font(Sans, 8.25).labelledBy("Label8"),
                CommandButton("Command1", 240, 4560, 1095, 495, "Volver")
                    .font(Sans, 8.25)
                    .onClick(&MotionCalculator::back),
                Frame("Frame1", 480, 720, 2535, 1815, "Opciones").font(Sans, 8.25),
                CheckBox("Check4", 240, 1320, 2175, 375, "Sin tiempo inicial")
                    .font(Sans, 8.25)
                    .in("Frame1")
                    .onClick(&MotionCalculator::noInitialTimeOption),
                CheckBox("Check3", 240, 960, 2175, 375, "Sin abscisa inicial")
                    .font(Sans, 8.25)
                    .in("Frame1")
                    .onClick(&MotionCalculator::noInitialAbscissaOption),
                CheckBox("Check2", 240, 600, 2055, 375, "Sin velocidad inicial")
                    .font(Sans, 8.25)
                    .in("Frame1")
                    .onClick(&MotionCalculator::noInitialVelocityOption),
                CheckBox("Check1", 240, 240, 2175, 375, "Caída libre")
                    .font(Sans, 8.25)
                    .in("Frame1")
                    .onClick(&MotionCalculator::freeFallOption),
                Label("Label28", 2880, 3360, 195, 315, "m").autoSize().font(Serif, 13.5),
                Label("Label27", 2880, 2760, 375, 315, "m/s").autoSize().font(Serif, 13.5),
                Label("Label25", 3120, 4080, 135, 135, "2").font(Serif, 6.75),
                Label("Label24", 2760, 4080, 330, 240, "m/s").autoSize().font(Sans, 9.75),
                Line("Line4", 4920, 3960, 4800, 3960),
                Label("Label10", 3840, 4320, 3555, 240, "Ecuación general en función del tiempo:")
                    .autoSize()
                    .transparent()
                    .font(Sans, 9.75),
                Line("Line2", 4920, 3360, 4800, 3360),
                Line("Line1", 4800, 3360, 4800, 3960),
                Label("Label9", 7080, 3360, 165, 240, "m").autoSize().transparent().font(Sans, 9.75),
                Label("Label8", 7080, 3840, 285, 240, "km").autoSize().transparent().font(Sans, 9.75),
                Label("Label5", 120, 4080, 885, 195, "Aceleración:")
                    .autoSize()
                    .transparent()
                    .font(Sans, 8.25),
                Label("Label4", 3960, 3480, 780, 240, "Abscisa:").autoSize().transparent().font(Sans, 9.75),
                Label("Label3", 240, 3360, 735, 375, "Abscisa inicial").transparent().font(Sans, 8.25),
                Label("Label2", 240, 2760, 735, 495, "Velocidad inicial").transparent().font(Sans, 8.25),
                Image("Image1", 4080, 960, 2760, 465)
                    .picture(":/formula_accelerated_motion.svg",
                             "fórmula, X igual a X cero más V cero por incremento de t "
                             "más un medio de a por incremento de t al cuadrado"),
                Label("Label1", 240, 120, 7215, 495,
                      "          Un movimiento es rectilíneo y uniformemente variado cuando avanza en línea "
                      "recta y con una aceleración constante. En caída libre, X crece hacia abajo.")
                    .transparent()
                    .font(Sans, 9.75),
            },
    };
}

namespace {
// An option's announcements: the value it fixes, and the field free again.
rt::Description::Watch Option(QAnyStringView box, QAnyStringView fixed, QAnyStringView freed) {
    // The views are turned into owned strings because the lambda is kept and runs long after this
    // call, when the viewed text may be gone. The value arrives as text, with "1" for a ticked
    // box; any other value gets the sentence that the field is free.
    return {box, [fixed = fixed.toString(), freed = freed.toString()](const rt::Form&, const QString& value) {
                return value == QLatin1String("1") ? fixed : freed;
            }};
}
} // namespace

// What a screen reader says of the form, beside its design. The design's focus order visits the
// kilometre result among the inputs; the form reads from its options through the inputs, in the
// formula's order, to the results and then its buttons.
rt::Description MotionCalculator::heard() {
    // The equation in words, as it is told and as its field is read.
    const auto equationWords = [](const MotionCalculator& f, const QString& equation) {
        // The equation's text serves only to tell whether there is anything to say. The words are
        // built from the input fields, since the written form, with its dots and "^2", does not
        // read aloud well.
        if (equation.isEmpty())
            return QString();
        // The order is that of spokenEquation: abscissa, velocity, acceleration, initial time. All
        // four are strings, so a swap would compile and speak a wrong equation.
        return spokenEquation(f.initialAbscissa.text(), f.initialVelocity.text(), f.acceleration.text(),
                              f.initialTime.text());
    };
    // The metre field has no watch of its own: the one on the kilometres speaks both values in one
    // sentence. equationWords is used twice, as the watch that tells a new equation and as the
    // spoken value of its field, so the two agree.
    return {
        .names =
            {
                {"Check1", "Caída libre"},
                {"text2", "Velocidad inicial, en metros por segundo"},
                {"text3", "Abscisa inicial, en metros"},
                {"text4", "Aceleración, en metros por segundo al cuadrado"},
                {"Frame2", "Tiempos inicial y final"},
                {"text5", "Tiempo inicial, en segundos"},
                {"text6", "Tiempo final, en segundos"},
                {"Text7", "Posición alcanzada, en metros"},
                {"text1", "Posición alcanzada, en kilómetros"},
                {"Text12", "Ecuación del movimiento"},
                {"Label27", "metros por segundo"},
                {"Label24", "metros por segundo al cuadrado"},
            },
        .opening =
            u"Fórmula. X igual a X cero más V cero por incremento de t, más un medio de a por incremento de "
            "t al cuadrado."_s,
        .tabOrder = {u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check4"_s, u"text2"_s, u"text3"_s, u"text4"_s,
                     u"text5"_s, u"text6"_s, u"Text7"_s, u"text1"_s, u"Text12"_s, u"Command1"_s,
                     u"Command2"_s, u"Command3"_s, u"Command4"_s},
        .numbers = {u"text2"_s, u"text3"_s, u"text4"_s, u"text5"_s, u"text6"_s},
        .watches =
            {
                rt::Watching<MotionCalculator>(
                    "text1",
                    [](const MotionCalculator& f, const QString& kilometres) {
                        // An emptied result is not announced. When there is one, positionTick has
                        // written the metres before the kilometres, so the metre field read here
                        // already holds the matching value.
                        if (kilometres.isEmpty())
                            return QString();
                        return QStringLiteral("Posición alcanzada, ") +
                               spokenValue(f.metres.text(), QStringLiteral("metros")) +
                               QStringLiteral(", es decir, ") +
                               spokenValue(kilometres, QStringLiteral("kilómetros")) + QLatin1Char('.');
                    }),
                rt::Watching<MotionCalculator>("Text12", equationWords),
                Option("Check1",
                       "Caída libre. Aceleración fijada en 9,8 metros por segundo al cuadrado, X crece hacia "
                       "abajo, desde el punto de partida.",
                       "Aceleración de nuevo editable."),
                Option("Check2", "Sin velocidad inicial. Velocidad inicial fijada en 0.",
                       "Velocidad inicial de nuevo editable."),
                Option("Check3", "Sin abscisa inicial. Abscisa inicial fijada en 0.",
                       "Abscisa inicial de nuevo editable."),
                Option("Check4", "Sin tiempo inicial. Tiempo inicial fijado en 0.",
                       "Tiempo inicial de nuevo editable."),
            },
        .spokenValues = {rt::Watching<MotionCalculator>("Text12", equationWords)},
        .presses = {Cleared("Command4", "Datos borrados. Opciones desmarcadas.")},
        .paragraphs = {u"Label27"_s, u"Label24"_s},
    };
}

// The base is built first, from the two static functions, which need no object. Only then are the
// header's reference members bound by name, so each name they ask for must be in the design.
MotionCalculator::MotionCalculator() : Calculator(design(), heard()) {}

// Every 1.5 s, once all five inputs hold numbers: the abscissa reached, in metres, and the
// kilometres read back from the metre text, so from its 15 significant digits. Both, or
// neither while an input is missing or no number.
void MotionCalculator::positionTick() {
    compute({metres, kilometres}, [this] {
        // The check on all five comes before the first is read, so that an unfinished form never
        // yields a result from some of its inputs.
        needs({initialVelocity, initialAbscissa, acceleration, initialTime, finalTime});
        const Real v0 = number(initialVelocity);
        const Real x0 = number(initialAbscissa);
        const Real a = number(acceleration);
        const Real t0 = number(initialTime);
        const Real t = number(finalTime);
        // The arguments start with the abscissa, not with the velocity as the reads above do, and
        // all are of one type, so the compiler would not notice a swap. By the form's formula, x0
        // = 5, v0 = 3, a = 2, t0 = 1 and t = 4 give 5 + 3·3 + ½·2·3² = 23 m.
        write(metres, physics::position(x0, v0, a, t0, t));
        // This must follow the write above, as it reads the text just put in the metre field; in
        // the other order it would convert the previous tick's abscissa. 23 m become 0.023 km.
        write(kilometres, physics::kilometres(number(metres)));
    });
}

// Every 1.25 s: the equation, rebuilt from the texts as they stand.
void MotionCalculator::equationTick() {
    // The final time is not passed, since the equation leaves t open; it can therefore appear
    // while the abscissa is still missing. An empty input makes equation() return an empty text,
    // and writing that is what clears the field.
    write(motionEquation,
          equation(initialAbscissa.text(), initialVelocity.text(), acceleration.text(), initialTime.text()));
}

// Picks one of four shapes by whether the abscissa and the velocity are zero. The acceleration
// term and the initial time are written in each shape, even when they are "0".
QString MotionCalculator::equation(const QString& initialAbscissa, const QString& initialVelocity,
                                   const QString& acceleration, const QString& initialTime) {
    const QString& x0 = initialAbscissa;
    const QString& v0 = initialVelocity;
    const QString& a = acceleration;
    const QString& t0 = initialTime;
    // Tested before the comparisons with zero, because an empty text is not "0" and would
    // otherwise leave a hole in the equation.
    if (x0.isEmpty() || v0.isEmpty() || a.isEmpty() || t0.isEmpty())
        return {};
    // The comparison is between texts, not numbers: "0,0" or "00" keeps its term. The options
    // write exactly "0", so a ticked option does drop the term of its abscissa or velocity.
    const QString zero = QStringLiteral("0");
    // The double case has to come first: the test on the abscissa alone would also catch it and
    // write a velocity term of 0. With a = "9,8" and t0 = "0" the result is "9,8 / 2 .(t- 0 )^2".
    if (x0 == zero && v0 == zero)
        return a + u" / 2"_s + u" .(t- "_s + t0 + u" )^2"_s;
    // Here the velocity is known not to be "0", so the equation opens with its term and no leading
    // plus sign is needed.
    if (x0 == zero)
        return v0 + u" .( t - "_s + t0 + u" ) "_s + u" + "_s + a + u" / 2"_s + u" .(t- "_s + t0 + u" )^2"_s;
    if (v0 == zero)
        return x0 + u" + "_s + a + u" / 2"_s + u" .(t- "_s + t0 + u" )^2 "_s;
    // The general shape, with no term dropped. For x0 = "5", v0 = "3", a = "2", t0 = "1" it gives
    // the 5, then 3 times (t - 1), then 2 / 2 times (t - 1) squared; the halves are left as typed,
    // not worked out.
    return x0 + u" + "_s + v0 + u" .( t - "_s + t0 + u" ) "_s + u" + "_s + a + u" / 2"_s + u" .(t- "_s + t0 +
           u" )^2"_s;
}

// Makes the same tests for empty and "0" as equation(), so the spoken terms match the written
// ones; a change to one function's rules has to be made in the other. The terms are first
// collected and then joined, because the pause between two of them depends on how the first one
// ends.
QString MotionCalculator::spokenEquation(const QString& initialAbscissa, const QString& initialVelocity,
                                         const QString& acceleration, const QString& initialTime) {
    if (initialAbscissa.isEmpty() || initialVelocity.isEmpty() || acceleration.isEmpty() ||
        initialTime.isEmpty())
        return {};
    // Here "0" is also looked for in the initial time, which the written equation keeps as "t- 0"
    // but speech shortens to t.
    const QString zero = QStringLiteral("0");
    // The words group as the formula does: t less the initial time is said as a group, between
    // commas; from a start at zero, t alone.
    const QString elapsed = initialTime == zero ? QStringLiteral(" t")
                                                : QStringLiteral(", entre paréntesis, t menos ") +
                                                      rt::spokenNumber(initialTime) + QLatin1Char(',');
    // Holds one to three terms, in the order of the formula.
    QStringList terms;
    if (initialAbscissa != zero)
        terms << rt::spokenNumber(initialAbscissa);
    // With an initial time of "1", a velocity of 3 reads "3 por, entre paréntesis, t menos 1,";
    // with "0" it reads "3 por t". Only the first form ends in a comma, which the joining below
    // looks for.
    if (initialVelocity != zero)
        terms << rt::spokenNumber(initialVelocity) + QStringLiteral(" por") + elapsed;
    // Added without a condition, so the list is never empty and taking its front below is valid.
    terms << rt::spokenNumber(acceleration) + QStringLiteral(" medios por") + elapsed +
                 QStringLiteral(" al cuadrado");
    // Joins the terms with one pause between each two. A velocity term that closes its group with
    // a comma gets only " más "; any other gets ", más ". So 5, 3, 2 and 1 read "X igual a 5, más
    // 3 por, entre paréntesis, t menos 1, más 2 medios por, entre paréntesis, t menos 1, al
    // cuadrado."
    QString words = QStringLiteral("X igual a ") + terms.front();
    for (qsizetype i = 1; i < terms.size(); ++i)
        words += (words.endsWith(QLatin1Char(',')) ? QStringLiteral(" más ") : QStringLiteral(", más ")) +
                 terms[i];
    return words + QLatin1Char('.');
}

void MotionCalculator::freeFallOption() {
    // The value is a text with a decimal comma, as the student reads it, and is not derived from
    // physics::gravity; a change of one calls for the other, and for the announcement in heard().
    // It is positive because X grows downwards. The other inputs stay free, so a fall may start
    // with a velocity.
    option(freeFall, acceleration, u"9,8"_s);
}

void MotionCalculator::noInitialVelocityOption() {
    // Written as exactly "0", the text that makes equation() and spokenEquation() leave out the
    // velocity term.
    option(noInitialVelocity, initialVelocity, u"0"_s);
}

void MotionCalculator::noInitialAbscissaOption() {
    // The same exact "0" drops the leading abscissa from both forms of the equation.
    option(noInitialAbscissa, initialAbscissa, u"0"_s);
}

void MotionCalculator::noInitialTimeOption() {
    // A zero initial time drops no term: the written equation shows "t- 0", and only the spoken
    // one says t alone.
    option(noInitialTime, initialTime, u"0"_s);
}

// A ticked option writes its value and locks the field, over whatever the field held: the
// student chose it. Unticked, it takes back its value (only if the field still holds it) and
// frees the field.
void MotionCalculator::option(rt::CheckBox& box, rt::TextBox& field, const QString& value) {
    // Only the field and its lock change here. The results and the equation follow at their next
    // ticks, which read the field whether or not it is locked.
    if (box.value() == 1) {
        field.setText(value);
        field.setEnabled(false);
    } else {
        // A field that holds "9,8" when free fall is unticked is emptied; one that holds some
        // other text keeps it.
        if (field.text() == value)
            field.clear();
        // Outside the test above, so that the field is freed whatever it holds.
        field.setEnabled(true);
    }
}

// Unticking each option runs its handling; then the seven fields are emptied. The equation
// empties itself at its next tick.
void MotionCalculator::clearAll() {
    // Pointers, because a braced list cannot hold references. Unticking also unlocks the four
    // fields that the options govern, so the cleared form is ready for typing.
    for (rt::CheckBox* box : {&freeFall, &noInitialVelocity, &noInitialAbscissa, &noInitialTime})
        box->setValue(0);
    // The two results go with the inputs, so that no old abscissa stands beside empty fields until
    // the next position tick.
    clear({kilometres, initialVelocity, initialAbscissa, acceleration, initialTime, finalTime, metres});
}

void MotionCalculator::explain() {
    show<MotionExplanation>();
}

// Nothing is passed along: the graphs find the calculator that opened them and keep asking it for
// motion(), so later edits reach them too.
void MotionCalculator::showGraphs() {
    show<MotionGraphs>();
}

// Hands over the raw texts, unread and possibly empty, so the receiver must cope with a missing
// input. The values are matched to the members of MotionTexts by position, with the velocity
// before the abscissa, unlike in equation().
physics::MotionTexts MotionCalculator::motion() const {
    return {initialVelocity.text(), initialAbscissa.text(), acceleration.text(), initialTime.text(),
            finalTime.text()};
}

} // namespace kinetra
