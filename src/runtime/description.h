// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a form tells a screen reader beyond its design: one table per form, beside the design.
// For example, the weight calculator's, from src/calculators/weight_calculator.cpp (Announced
// and Cleared are the calculators' words for a result and for "Borrar datos",
// calculators/calculator.h):
//
//     return {
//         .names =
//             {
//                 {"Text1", "Masa, en kilogramos"},
//                 {"Text2", "Peso resultante, en newtons"},
//             },
//         .opening =
//             u"Fórmula: el peso es igual a la masa por la gravedad, 9,8 metros por segundo al cuadrado."_s,
//         .numbers = {u"Text1"_s},
//         .watches = {Announced("Text2", "Peso resultante", "newtons")},
//         .presses = {Cleared("Command3")},
//     };
//
// The runtime applies it when it builds the form. Announcements are polite: a watched field's
// change is told once the student has stopped typing for a second (never over a key's echo) and
// only if what it says changed; a press, an animation's phase and the scene asked for are told
// at once.

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kinetra::rt {

class Form;

struct Description {
    // A control's accessible name (and description, where there is one to give).
    struct Name {
        Name(QAnyStringView control, QAnyStringView name, QAnyStringView description = {})
            : control(control.toString()), name(name.toString()), description(description.toString()) {}
        QString control;
        QString name;
        QString description;
    };
    // A field (or combo box, or check box: "1" ticked, "0" not) whose change by the program (a
    // check box's also by the user) is announced as `say` words it; an empty answer says nothing
    // and drops what the field had still to tell.
    struct Watch {
        Watch(QAnyStringView control, std::function<QString(const Form&, const QString&)> say)
            : control(control.toString()), say(std::move(say)) {}
        QString control;
        std::function<QString(const Form&, const QString&)> say;
    };
    // A button whose press is announced at once, after its handler; an empty answer says nothing.
    struct Press {
        Press(QAnyStringView control, std::function<QString(const Form&)> say)
            : control(control.toString()), say(std::move(say)) {}
        QString control;
        std::function<QString(const Form&)> say;
    };
    // A moment of an animation: once `reached` holds after one of the form's events, its text is
    // told, once (unless it is only the scene's state, not told), and from then on it is the
    // scene's present state.
    struct Phase {
        Phase(std::function<bool(const Form&)> reached, QAnyStringView text, bool told = true)
            : reached(std::move(reached)), text(text.toString()), told(told) {}
        std::function<bool(const Form&)> reached;
        QString text;
        bool told = true;
    };

    std::vector<Name> names;
    QString title;           // the window's spoken name, where its caption does not read well
    QString window;          // the window's accessible description
    QString opening;         // told once the form has opened
    QStringList tabOrder;    // the focus order in reading order, where the design's does not read well
    QStringList menuButtons; // buttons that open a menu
    // Fields that take a number: a text typed there that is none is told ("«7x» no es un
    // número."), once the student has stopped typing.
    QStringList numbers;
    std::vector<Watch> watches;
    // Read-only fields whose value a screen reader reads as `say` words the field's text (an
    // equation in words, not its symbols).
    std::vector<Watch> spokenValues;
    std::vector<Press> presses;
    // An animation: the scene that does not change, what it shows at first, its phases in order
    // (the last one its end), and what is told when "Repetir" shows it again. The scene, as it is
    // at that moment, is told on one key (the runtime's describeSceneKey).
    QString scene;
    QString start;
    std::vector<Phase> phases;
    QString restarted;
    // The labels that a screen reader does not read when the window opens: the page's own text on
    // an animation (it would hold the scene back; it is told after the end), the lines of an
    // address that the window's description says in one sentence, a field's unit that the
    // field's name already says.
    QStringList paragraphs;
};

// A press that always says the same.
inline Description::Press Says(QAnyStringView control, QAnyStringView text) {
    return {control, [text = text.toString()](const Form&) { return text; }};
}

// Words that read other controls of the form, through the form's own handles. F is the form
// whose description this is; its description is a static member of F, so that the words may
// use F's handles, private as they are:
//
// (from src/calculators/heat_calculator.cpp, in part)
//
//     rt::Watching<HeatCalculator>(
//         "Text2",
//         [](const HeatCalculator& f, const QString& heat) {
//             const int index = f.material.listIndex();
//             if (heat.isEmpty() || index < 0)
//                 return QString();
//             return QStringLiteral("Calor específico ") + ofMaterial(f.material.list(index)) +
//                    QStringLiteral(": ") +
//                    spokenValue(heat, QStringLiteral("julios por kilogramo y grado")) +
//                    QLatin1Char('.');
//         }),
template <class F>
Description::Watch Watching(QAnyStringView control, std::function<QString(const F&, const QString&)> say) {
    return {control, [say = std::move(say)](const Form& form, const QString& text) {
                return say(static_cast<const F&>(form), text);
            }};
}
template <class F> Description::Press Pressing(QAnyStringView control, std::function<QString(const F&)> say) {
    return {control, [say = std::move(say)](const Form& form) { return say(static_cast<const F&>(form)); }};
}
// A moment of F's animation, reached once its handles show it.
template <class F> struct PhaseOf {
    PhaseOf(std::function<bool(const F&)> reached, QAnyStringView text, bool told = true)
        : reached(std::move(reached)), text(text.toString()), told(told) {}
    std::function<bool(const F&)> reached;
    QString text;
    bool told = true;

    operator Description::Phase() const {
        return {[reached = reached](const Form& form) { return reached(static_cast<const F&>(form)); }, text,
                told};
    }
};

} // namespace kinetra::rt
