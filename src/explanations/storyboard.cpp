// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanations/storyboard.h"

namespace kinetra {

void play(rt::Form& form, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Move: {
            rt::Control& c = *form.control(step.target);
            c.move(c.left() + step.dx, c.top() + step.dy);
            break;
        }
        case Step::Kind::Show:
            form.control(step.target)->setVisible(true);
            break;
        case Step::Kind::Hide:
            form.control(step.target)->setVisible(false);
            break;
        case Step::Kind::Enable:
            form.timer(step.target).setEnabled(true);
            break;
        case Step::Kind::Disable:
            form.timer(step.target).setEnabled(false);
            break;
        }
    }
}

rt::ControlDesign Storyboard(const QString& timer, int interval, bool enabled, std::vector<Step> steps) {
    rt::ControlDesign row = rt::design::Timer(timer, interval, enabled);
    row.handler = [steps = std::move(steps)](rt::Form& form) { play(form, steps); };
    return row;
}

} // namespace kinetra
