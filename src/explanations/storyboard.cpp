// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanations/storyboard.h"

#include <memory>

namespace kinetra {

namespace {

// The whole twips of a braking step at its tick-th tick: the nearest to its length in
// hundredths of a twip, and none once the body would go back.
int brakingStep(const Step& step, int tick) {
    const long long hundredths = step.first - static_cast<long long>(step.shrink) * (tick - 1);
    return hundredths > 0 ? int((hundredths + 50) / 100) : 0;
}

} // namespace

void play(rt::Form& form, const std::vector<Step>& steps, int tick) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Move: {
            rt::Control& c = *form.control(step.target);
            if (step.first != 0) {
                c.move(c.left() + brakingStep(step, tick), c.top());
                break;
            }
            const int times = step.growing ? tick : 1;
            c.move(c.left() + times * step.dx, c.top() + times * step.dy);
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

rt::Description Animation(QAnyStringView scene, QAnyStringView start,
                          std::vector<rt::Description::Phase> phases,
                          std::vector<rt::Description::Name> names, QStringList paragraphs) {
    return {
        .names = std::move(names),
        .scene = scene.toString(),
        .start = start.toString(),
        .phases = std::move(phases),
        .restarted = QStringLiteral("Animación reiniciada."),
        .paragraphs = std::move(paragraphs),
    };
}

rt::ControlDesign Storyboard(QAnyStringView timer, int interval, bool enabled, std::vector<Step> steps) {
    rt::ControlDesign row = rt::design::Timer(timer, interval, enabled);
    // The scheduler runs a copy of the handler at each tick: the count is shared by the copies,
    // made afresh with the design at each load and counted again from 0 at each restart.
    struct Count {
        int run = 0;
        int ticks = 0;
    };
    row.handler = [steps = std::move(steps), count = std::make_shared<Count>()](rt::Form& form) {
        if (count->run != form.runs())
            *count = {form.runs(), 0};
        play(form, steps, ++count->ticks);
    };
    return row;
}

} // namespace kinetra
