// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conventions every calculator follows.
//
//  1. No compute button: a Timer enabled from the load re-reads the inputs at every tick and
//     rewrites the result, also when it has not changed. A field holds either the student's
//     text or the program's answer, and a tick writes only answers: never a field the student
//     has typed into since the program last wrote it, and never the field the student is typing
//     in (not even to fill it back while it is empty). A result field that only the program
//     writes is read-only.
//  2. A field is empty only when its text is exactly "" (no trimming).
//  3. Values are converted with NumberFromText and combined in double precision, in the
//     order each formula states (the physics lives in calculators/physics as functions of
//     numbers, free of widgets: a handler reads its fields, then calls it).
//  4. A result is written as TextFromNumber gives it.
//  5. A tick that cannot compute its results (an input empty, a text that is not a number,
//     a division by zero, an overflow) empties the results it would have written and ends
//     there, with no message: no result stays beside inputs it did not come from. Every input
//     of the tick whose text the program cannot read is marked (a pale red field, "no es un
//     número" or "es un número demasiado grande" to a screen reader) until its text is empty
//     or reads as a number. The timer goes on; the next tick tries again.
//  6. The clear button, a caption-less 375x375 button, empties the fields one after the
//     other in the calculator's order, giving each back to the student; the timer goes on.
//  7. "?" shows the calculator's explanation modally; the calculator keeps ticking beneath.
//  8. "Volver" unloads the calculator; opening it again starts from its design state.

#include "runtime/arithmetic.h"
#include "runtime/description.h"
#include "runtime/design.h"
#include "runtime/field_text.h"
#include "runtime/form.h"
#include "runtime/number_text.h"
#include "runtime/spoken_number.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

namespace kinetra {

// A unit in words for one of it: "metros por segundo" -> "metro por segundo".
inline QString singularUnit(const QString& unit) {
    if (unit.startsWith(QLatin1String("metros cuadrados")))
        return QStringLiteral("metro cuadrado") + unit.mid(16);
    const qsizetype end = unit.indexOf(QLatin1Char(' ')) < 0 ? unit.size() : unit.indexOf(QLatin1Char(' '));
    const QString first = unit.left(end);
    if (first.endsWith(QLatin1String("les"))) // pascales
        return first.chopped(2) + unit.mid(end);
    if (first.endsWith(QLatin1Char('s')))
        return first.chopped(1) + unit.mid(end);
    return unit;
}

// A value as the calculators' descriptions say it: the number in words, then its unit, in the
// singular for one ("1 atmósfera").
inline QString spokenValue(const QString& text, const QString& unit) {
    const bool one = text == QLatin1String("1") || text == QLatin1String("-1");
    const QString number = rt::spokenNumber(text);
    return number + (rt::endsInMillions(number) ? QStringLiteral(" de ") : QStringLiteral(" ")) +
           (one ? singularUnit(unit) : unit);
}

// A field whose every write by the tick is told as "<what>, <value> <unit>."; emptied, it says
// nothing.
inline rt::Description::Watch Announced(QAnyStringView field, QAnyStringView what, QAnyStringView unit) {
    return {field, [what = what.toString(), unit = unit.toString()](const rt::Form&, const QString& text) {
                return text.isEmpty()
                           ? QString()
                           : what + QStringLiteral(", ") + spokenValue(text, unit) + QLatin1Char('.');
            }};
}

// The clear button's announcement.
inline rt::Description::Press Cleared(QAnyStringView button, QAnyStringView text = u"Datos borrados.") {
    return rt::Says(button, text);
}

class Calculator : public rt::Form {
protected:
    using rt::Form::Form;

    // The fields a handler names, as handles bound when the form is built.
    using Fields = std::initializer_list<std::reference_wrapper<rt::TextBox>>;

    // Convention 2.
    static bool isEmpty(const rt::TextBox& field) { return field.text().isEmpty(); }
    // Convention 1: whether a tick may write the field. A read-only result is the program's
    // alone; a field the student can type into is written only while it holds the program's
    // answer or nothing, and never while the student is in it.
    static bool writable(const rt::TextBox& field) {
        if (!field.editable())
            return true;
        return !field.hasFocus() && (field.holdsAnswer() || isEmpty(field));
    }
    // Convention 3: a field's number. An empty field abandons the tick; so does a text that is
    // not a number, which marks the field (convention 5).
    static Real number(rt::TextBox& field) {
        const std::optional<double> value = kinetra::NumberFromText(field.text().toStdString());
        if (!value) {
            field.markUnreadable();
            abandon();
        }
        return *value;
    }
    // A number the physics does not allow ("por debajo del cero absoluto"): the field is marked
    // with the reason, as a text that is not a number is, until the student changes it.
    static void refuse(rt::TextBox& field, QAnyStringView reason) { field.setMark(reason.toString()); }
    static constexpr QStringView belowAbsoluteZero = u"por debajo del cero absoluto";
    // Convention 5: a tick that needs these inputs ends here when one of them is empty. Every
    // one of them that the program cannot read is marked now, not only the first the tick reads.
    static void needs(Fields inputs) {
        mark(inputs);
        for (const rt::TextBox& input : inputs)
            if (isEmpty(input))
                abandon();
    }
    // Convention 5: marks those of the fields that the program cannot read.
    static void mark(Fields fields) {
        for (rt::TextBox& field : fields)
            if (!isEmpty(field) && !kinetra::NumberFromText(field.text().toStdString()))
                field.markUnreadable();
    }
    // Convention 5: runs the part of a tick that computes and writes `results`; when it cannot
    // finish, the results are emptied and the tick ends.
    template <class Computation> static void compute(Fields results, Computation computation) {
        try {
            computation();
        } catch (const Abandoned&) {
            for (rt::TextBox& result : results)
                write(result, QString());
            throw;
        }
    }
    // Convention 4, within convention 1: a field that is not the program's to write keeps its text.
    static void write(rt::TextBox& field, Real value) {
        if (writable(field))
            field.setText(rt::TextFromNumber(value.value()));
    }
    static void write(rt::TextBox& field, const QString& text) {
        if (writable(field))
            field.setText(text);
    }
    // Convention 6: the fields are emptied in the order given, each the student's again.
    static void clear(Fields fields) {
        for (rt::TextBox& field : fields)
            field.clear();
    }
    // Convention 8.
    void back() { unload(); }
};

} // namespace kinetra
