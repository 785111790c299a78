// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/physics/motion_graphs.h"
#include "runtime/description.h"
#include "runtime/design.h"
#include "runtime/form.h"

#include <array>

namespace kinetra {

// Form26: the graphs of the motion that the accelerated-motion calculator beneath describes,
// position, velocity and acceleration against time from t0 to t, with a table of values at a
// few round instants. They follow the calculator's inputs at the pace of its position tick.
class MotionGraphs final : public rt::Form {
public:
    MotionGraphs();
    static rt::FormDesign design();

    // The rows of the table of values.
    static constexpr int rows = 6;

private:
    static rt::Description heard();
    void load() override;
    void follow();
    void copy();
    void back() { unload(); }

    rt::Graph& graphs = graph("Picture1");
    struct Row {
        rt::TextBox& t;
        rt::TextBox& x;
        rt::TextBox& v;
    };
    std::array<Row, rows> table;
    // The inputs last drawn, and the words last told.
    std::optional<physics::MotionTexts> drawn_;
    QString told_;
};

} // namespace kinetra
