// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"
#include "calculators/physics/motion_graphs.h"

namespace kinetra {

// Form8: the accelerated-motion calculator. The abscissa reached, in metres and kilometres,
// and the motion's equation as text; four options fill in a standard value each.
class MotionCalculator final : public Calculator {
public:
    MotionCalculator();
    static rt::FormDesign design();

    // The equation of the motion as a function of t, with the field texts put in as they stand
    // (none is read as a number). Empty while a text is empty; only the one-character text "0"
    // counts as zero and drops its term.
    static QString equation(const QString& initialAbscissa, const QString& initialVelocity,
                            const QString& acceleration, const QString& initialTime);
    // The same equation in words, as a screen reader says it, with the same terms dropped:
    // "x igual a 5 más 3 por t menos 1, más 9,8 medios por t menos 1 al cuadrado."
    static QString spokenEquation(const QString& initialAbscissa, const QString& initialVelocity,
                                  const QString& acceleration, const QString& initialTime);

    // The five inputs as they stand, for the graphs of the motion shown above the calculator.
    physics::MotionTexts motion() const;

private:
    static rt::Description heard();
    void positionTick();
    void equationTick();
    void freeFallOption();
    void noInitialVelocityOption();
    void noInitialAbscissaOption();
    void noInitialTimeOption();
    void option(rt::CheckBox& box, rt::TextBox& field, const QString& value);
    void clearAll();
    void explain();
    void showGraphs();

    rt::CheckBox& freeFall = checkBox("Check1");
    rt::CheckBox& noInitialVelocity = checkBox("Check2");
    rt::CheckBox& noInitialAbscissa = checkBox("Check3");
    rt::CheckBox& noInitialTime = checkBox("Check4");
    rt::TextBox& initialVelocity = textBox("text2");
    rt::TextBox& initialAbscissa = textBox("text3");
    rt::TextBox& acceleration = textBox("text4");
    rt::TextBox& initialTime = textBox("text5");
    rt::TextBox& finalTime = textBox("text6");
    rt::TextBox& metres = textBox("Text7");
    rt::TextBox& kilometres = textBox("text1");
    rt::TextBox& motionEquation = textBox("Text12");
};

} // namespace kinetra
