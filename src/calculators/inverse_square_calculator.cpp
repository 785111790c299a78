// SPDX-License-Identifier: GPL-3.0-or-later
// The force tick and the distance message shared by Form4 and Form21.
#include "calculators/inverse_square_calculator.h"

#include "calculators/physics/forces.h"

#include <utility>

namespace kinetra {

using namespace Qt::StringLiterals;

InverseSquareCalculator::InverseSquareCalculator(const rt::FormDesign& design, Law law,
                                                 rt::Description description)
    : Calculator(design, std::move(description)), law_(std::move(law)) {}

void InverseSquareCalculator::announce(rt::Description& description, QAnyStringView repel,
                                       QAnyStringView attract) {
    description.watches.push_back(
        {"Text4",
         [repel = repel.toString(), attract = attract.toString()](const rt::Form&, const QString& force) {
             if (force.isEmpty())
                 return QString();
             const QString sense = force.startsWith(QLatin1Char('-')) ? attract
                                   : force == QLatin1String("0")      ? QString()
                                                                      : repel;
             return QStringLiteral("Fuerza resultante, ") + spokenValue(force, QStringLiteral("newtons")) +
                    (sense.isEmpty() ? QString() : QStringLiteral(". ") + sense) + QLatin1Char('.');
         }});
    description.watches.push_back({"Text3", [](const rt::Form&, const QString& distance) {
                                       return distance.isEmpty()
                                                  ? QStringLiteral("Se ha borrado la distancia.")
                                                  : QString();
                                   }});
    description.presses.push_back(Cleared("Command3"));
    description.numbers = {u"Text1"_s, u"Text2"_s, u"Text3"_s};
}

void InverseSquareCalculator::recompute() {
    compute({force}, [this] {
        // A missing input: no force, and no distance is tested.
        needs({distance, first, second});
        // The distance is tested before the charges or masses are read, once the student has
        // left the field ("0" on the way to "0,03" is not refused) and is back on the calculator
        // (no box pops up over its explanation, nor over another box).
        const Real d = number(distance);
        if (!physics::isSeparation(d)) {
            if (distance.hasFocus() || !takesInput())
                abandon();
            refuseDistance();
            return;
        }
        const Real constant = law_.constant();
        const Real q1 = number(first);
        const Real q2 = number(second);
        write(force, physics::inverseSquareForce(constant, q1, q2, d));
    });
}

void InverseSquareCalculator::clearFields() {
    clear({first, second, distance, force});
}

void InverseSquareCalculator::refuseDistance() {
    // No force stands beside the refused distance while the box is open. The timer rests
    // while the message is open, so that only one box is ever shown. Once it is closed the
    // distance goes too, the charges or masses stay, and the focus is in the distance again;
    // the ticks start again from then.
    write(force, QString());
    recomputation.setEnabled(false);
    messageBox(law_.refusal, law_.style, law_.title, [this] {
        clear({distance, force});
        distance.setFocus();
        recomputation.setEnabled(true);
    });
}

} // namespace kinetra
