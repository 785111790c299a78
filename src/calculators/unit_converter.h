// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"

#include <array>

namespace kinetra {

// Form5: the unit converter. Four rows of two fields; "Convertir" fills the empty field of
// each row once, through a one-shot timer per row that retries while its source is no number.
class UnitConverter final : public Calculator {
public:
    UnitConverter();
    static rt::FormDesign design();

private:
    // A double-click empties a field; a value typed into one empties the other of its row.
    void emptyField(rt::TextBox& field);
    void fieldEdited(rt::TextBox& field);
    static rt::Description heard();
    // What "Convertir" tells of the rows it cannot convert.
    QString refusals() const;
    void convert();
    void convertSpeed();
    void convertForce();
    void convertPressure();
    void convertTemperature();
    // A row's tick: fills whichever field is empty, then disables the row's timer. A source
    // that is not a number abandons the tick before that, so the timer tries again.
    // A side that the physics bounds (no temperature below absolute zero) is marked instead.
    void convertPair(rt::Timer& pairTimer, rt::TextBox& left, rt::TextBox& right, Real (*toRight)(Real),
                     Real (*toLeft)(Real), bool (*possibleLeft)(Real) = nullptr,
                     bool (*possibleRight)(Real) = nullptr);
    void clearFields();

    rt::Timer& speedTimer = timer("Timer1");
    rt::TextBox& kmPerHour = textBox("Text1");
    rt::TextBox& metresPerSecond = textBox("Text8");
    rt::Timer& forceTimer = timer("Timer2");
    rt::TextBox& kiloponds = textBox("Text2");
    rt::TextBox& newtons = textBox("Text9");
    rt::Timer& pressureTimer = timer("Timer3");
    rt::TextBox& atmospheres = textBox("Text3");
    rt::TextBox& pascals = textBox("Text10");
    rt::Timer& temperatureTimer = timer("Timer4");
    rt::TextBox& celsius = textBox("Text4");
    rt::TextBox& kelvin = textBox("Text11");

    // The rows, top to bottom: speed, force, pressure, temperature.
    struct Row {
        rt::TextBox& left;
        rt::TextBox& right;
    };
    const std::array<Row, 4> rows{
        {{kmPerHour, metresPerSecond}, {kiloponds, newtons}, {atmospheres, pascals}, {celsius, kelvin}}};
};

} // namespace kinetra
