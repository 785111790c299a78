// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"

namespace kinetra {

// Form5: the unit converter. Four rows of two fields; "Convertir" fills the empty field of
// each row once, through a one-shot timer per row that retries while its source is no number.
class UnitConverter final : public Calculator {
public:
    UnitConverter();
    static rt::FormDesign design();

private:
    void convert();
    void convertSpeed();
    void convertForce();
    void convertPressure();
    void convertTemperature();
    // A row's tick: fills whichever field is empty, then disables the row's timer. A source
    // that is not a number abandons the tick before that, so the timer tries again.
    void convertPair(const QString& pairTimer, const QString& left, const QString& right,
                     Real (*toRight)(Real), Real (*toLeft)(Real));
    void clearFields();
};

} // namespace kinetra
