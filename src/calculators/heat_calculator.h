// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/calculator.h"

namespace kinetra {

// Form6: the heat calculator. q = c . m . (t2 - t1), with a list of twelve materials that
// supplies the specific heat.
class HeatCalculator final : public Calculator {
public:
    HeatCalculator();
    static rt::FormDesign design();

protected:
    void load() override;

private:
    static rt::Description heard();
    int materialNamed(const QString& text) const;
    void materialTick();
    void heatTyped(rt::TextBox&);
    void heatTick();
    void clearFields();
    void showFactors();

    rt::ComboBox& material = comboBox("Combo1");
    rt::TextBox& mass = textBox("Text1");
    rt::TextBox& specificHeat = textBox("Text2");
    rt::TextBox& finalTemperature = textBox("Text3");
    rt::TextBox& initialTemperature = textBox("Text4");
    rt::TextBox& energy = textBox("Text5");
    int chosen = -1; // the material whose specific heat the field was given last
};

} // namespace kinetra
