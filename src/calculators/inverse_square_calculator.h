// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"

#include <QString>

namespace kinetra {

// What the Coulomb and gravitation calculators share: the fields Text1 and Text2 (the two
// charges or masses), Text3 (the distance) and Text4 (the force), the recomputation timer
// Timer1, and the message that refuses a distance of zero or less.
class InverseSquareCalculator : public Calculator {
protected:
    // What sets one law apart from the other.
    struct Law {
        Real (*constant)(); // computed afresh at every tick
        QString refusal;    // the message shown for a distance of zero or less
        rt::MessageStyle style;
        QString title; // empty: the program's title
    };

    InverseSquareCalculator(const rt::FormDesign& design, Law law, rt::Description description);

public:
    // The announcements both share: the force written, with what its sign means (`repel` for a
    // positive force, `attract` for a negative one), the distance emptied after its message box,
    // and the clear button.
    static void announce(rt::Description& description, QAnyStringView repel, QAnyStringView attract);

protected:
    // Timer1: the force tick.
    void recompute();
    // The clear button: the four fields, in order.
    void clearFields();

private:
    void refuseDistance();

    Law law_;
    rt::TextBox& first = textBox("Text1");
    rt::TextBox& second = textBox("Text2");
    rt::TextBox& distance = textBox("Text3");
    rt::TextBox& force = textBox("Text4");
    rt::Timer& recomputation = timer("Timer1");
};

} // namespace kinetra
