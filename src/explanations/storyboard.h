// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The storyboard rules of the animated explanations.
//
// An explanation's animation is nothing but its Timer controls, each with its design
// Interval and Enabled flag, and the steps each tick carries out in order. A step is one of
// three things: move a picture or label by a fixed number of twips (never bounded, so it may
// leave its container and out of sight), show or hide a control, enable or disable a timer
// (the timer itself included; enabling starts a full Interval from that moment). There is
// no clock, frame counter or key-frame list besides: a form's storyboard reads as its table,
//
//     Storyboard("t1", 75, true, {Brake("i1", 98.58, 0.94)}),
//     Storyboard("t2", 3000, true, {Disable("t1"), Hide("s1"), Show("s2"), Enable("t3")}),
//
// A body that falls from rest moves by a step that grows by the same number of twips at each
// tick, Accelerate("Image1", 0, 1): 1, 2, 3 ... twips, so that after n ticks it has gone
// n (n + 1) / 2, a distance that grows as the square of the time. A body that brakes moves by
// a step that shrinks by the same amount at each tick until it stands, Brake("i1", 98.58, 0.94):
// 99, 98, 97 ... twips, each the whole twip nearest to 98.58 - 0.94 (n - 1). Their one count,
// the ticks their timer has run since the form was loaded, belongs to that row of the storyboard.
//
// The runtime's clock paces the ticks: each Interval rounded up to whole 55 ms system ticks
// (75 ms -> 110), the timer declared later first when two fall due together. The sketches
// each storyboard shows at its end are laid out for that pacing.
//
// "Repetir" starts the form again from its design state in its own window, the focus staying
// on it (a window shown anew would be read again from its caption by a screen reader);
// "Volver" unloads it.
//
// Heard before it plays: with a screen reader listening, the storyboard waits until what the
// form says first (its caption, its scene, the button with the focus; after "Repetir",
// "Animación reiniciada." and the scene) has had time to be spoken at a usual voice's pace,
// and only then do its timers start, from 0 ms, so that every phase is heard while it is on
// the screen. Without a screen reader it starts at once.

#include "runtime/description.h"
#include "runtime/design.h"
#include "runtime/form.h"

#include <QString>
#include <vector>

namespace kinetra {

struct Step {
    enum class Kind { Move, Show, Hide, Enable, Disable };
    Kind kind;
    QString target;
    int dx = 0;           // twips added to Left
    int dy = 0;           // twips added to Top
    bool growing = false; // the n-th tick moves n times (dx, dy)
    // Braking: hundredths of a twip to the right at the first tick, and this many fewer at
    // each next one; the n-th tick moves the whole twips nearest to first - shrink (n - 1),
    // and none once that is no longer positive.
    int first = 0;
    int shrink = 0;
};

// Move right (positive) or left (negative) by dx, and down (positive) or up by dy.
inline Step Move(QAnyStringView target, int dx, int dy = 0) {
    return {Step::Kind::Move, target.toString(), dx, dy};
}
// Move by a step that grows by (dx, dy) at each tick: (dx, dy) at the first, n times that at
// the n-th; a uniformly accelerated motion from rest.
inline Step Accelerate(QAnyStringView target, int dx, int dy) {
    return {Step::Kind::Move, target.toString(), dx, dy, true};
}
// Move to the right by a step of `first` twips that shrinks by `shrink` twips at each tick
// (fractions of a twip are kept: each step is the whole twips nearest to its exact length),
// until the body stands; a uniformly decelerated motion.
inline Step Brake(QAnyStringView target, double first, double shrink) {
    Step step{Step::Kind::Move, target.toString()};
    step.first = qRound(first * 100);
    step.shrink = qRound(shrink * 100);
    return step;
}
inline Step Show(QAnyStringView target) {
    return {Step::Kind::Show, target.toString()};
}
inline Step Hide(QAnyStringView target) {
    return {Step::Kind::Hide, target.toString()};
}
inline Step Enable(QAnyStringView timer) {
    return {Step::Kind::Enable, timer.toString()};
}
inline Step Disable(QAnyStringView timer) {
    return {Step::Kind::Disable, timer.toString()};
}

// Carries out the steps of a timer's tick-th tick (1 for the first) on a form, in order.
void play(rt::Form& form, const std::vector<Step>& steps, int tick);

// A Timer row of a design whose ticks carry out these steps.
rt::ControlDesign Storyboard(QAnyStringView timer, int interval, bool enabled, std::vector<Step> steps);

// What a screen reader hears of an animation: the scene that stays, what it shows at first, and
// its phases, the last one its end, after which the page's paragraphs (labels) are told;
// "Repetir" is told as "Animación reiniciada.". The phases of explanation F are told once F's
// handles show them:
//
//     Animation<FreeFallExplanation>(scene, start,
//         {{[](const FreeFallExplanation& f) { return f.dome.visible(); }, "..."}}, names)
rt::Description Animation(QAnyStringView scene, QAnyStringView start,
                          std::vector<rt::Description::Phase> phases,
                          std::vector<rt::Description::Name> names, QStringList paragraphs = {});
template <class F>
rt::Description Animation(QAnyStringView scene, QAnyStringView start, std::vector<rt::PhaseOf<F>> phases,
                          std::vector<rt::Description::Name> names, QStringList paragraphs = {}) {
    return Animation(scene, start, std::vector<rt::Description::Phase>(phases.begin(), phases.end()),
                     std::move(names), std::move(paragraphs));
}

// An explanation form: the buttons of the storyboard rules.
class Explanation : public rt::Form {
protected:
    using rt::Form::Form;
    // "Repetir": start again from the design state, in place.
    void repeat() { restart(); }
    // "Volver": unload the form; the form that opened it takes input again.
    void back() { unload(); }
};

} // namespace kinetra
