// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace kinetra::rt {

// Runs callbacks at their due times from one queue ordered by due time, tie rank and slot.
// Starting or stopping a slot changes the queue, and rewake then passes the front entry's due time
// to the clock. When that time comes the clock calls wake, which runs what is due and asks for the
// next wake-up. The Scheduler owns its clock, and the clock's pointer back to it is null outside
// the Scheduler's lifetime, so the clocks test it before use.
RealClock::RealClock(TimeSource time)
    : elapsed_(std::make_unique<QElapsedTimer>()), time_(std::move(time)),
      context_(std::make_unique<QObject>()), timer_(new QTimer(context_.get())) {
    elapsed_->start();
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, context_.get(), [this] {
        if (scheduler_)
            scheduler_->wake();
    });
}

RealClock::~RealClock() = default;

qint64 RealClock::now() const {
    return time_ ? time_() : elapsed_->elapsed();
}

void RealClock::wakeAt(qint64 due) {
    if (due < 0) {
        timer_->stop();
        return;
    }
    // An overdue time becomes a wait of 0. The one-day cap keeps the value within int; waking too
    // early is harmless, since wake finds nothing due and asks again.
    timer_->start(int(std::clamp<qint64>(due - now(), 0, 24 * 3600 * 1000)));
}

qint64 RealClock::wakeIn() const {
    return timer_->isActive() ? timer_->remainingTime() : -1;
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + std::max<qint64>(ms, 0);
    // Each wake-up runs what is due and asks for the next one, always later than this.
    while (scheduler_ && due_ >= 0 && due_ <= target) {
        now_ = std::max(now_, due_);
        scheduler_->wake();
    }
    now_ = target;
}

void ManualClock::wakeLate(qint64 ms) {
    now_ += std::max<qint64>(ms, 0);
    if (scheduler_)
        scheduler_->wake();
}

int Scheduler::period(int interval, Pacing pacing) {
    // A period of at least 1 is what lets the loop in wake end: with 0, a slot would stay due
    // forever.
    interval = std::max(interval, 1);
    if (pacing == Pacing::Exact)
        return interval;
    // Integer division rounds up: 75 gives 129 / 55 = 2 ticks, so 110, while 55 gives 109 / 55 = 1
    // and stays 55.
    return (interval + systemTick - 1) / systemTick * systemTick;
}

Scheduler::Scheduler(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    clock_->scheduler_ = this;
}

Scheduler::~Scheduler() {
    clock_->scheduler_ = nullptr;
}

qint64 Scheduler::now() const {
    // A tick's due time wins over the clock, so a timer started by a tick due at 110 but run at
    // 130 counts from 110.
    return firing_ >= 0 ? firing_ : held_ >= 0 ? held_ : clock_->now();
}

Scheduler::Moment::Moment(Scheduler& scheduler)
    : scheduler_(scheduler), outermost_(scheduler.firing_ < 0 && scheduler.held_ < 0) {
    if (outermost_)
        scheduler_.held_ = scheduler_.clock_->now();
}

Scheduler::Moment::~Moment() {
    if (outermost_)
        scheduler_.held_ = -1;
}

int Scheduler::add(Fire fire, bool timeline) {
    const int slot = nextSlot_++;
    slots_[slot].fire = std::move(fire);
    slots_[slot].timeline = timeline;
    return slot;
}

void Scheduler::remove(int slot) {
    // Must precede the erase: the queue key is rebuilt from the slot's own fields.
    stop(slot);
    slots_.erase(slot);
}

void Scheduler::start(int slot, int interval) {
    auto it = slots_.find(slot);
    if (it == slots_.end())
        return;
    // Dequeues under the old due time; once due changes, the old entry could no longer be found.
    stop(slot);
    Slot& s = it->second;
    s.period = period(interval, pacing_);
    s.running = true;
    s.due = now() + s.period;
    queue_.emplace(key(s, slot), slot);
    rewake();
}

void Scheduler::stop(int slot) {
    auto it = slots_.find(slot);
    if (it == slots_.end() || !it->second.running)
        return;
    Slot& s = it->second;
    queue_.erase(key(s, slot));
    s.running = false;
    rewake();
}

bool Scheduler::running(int slot) const {
    auto it = slots_.find(slot);
    return it != slots_.end() && it->second.running;
}

void Scheduler::setTieRank(int slot, int rank) {
    auto it = slots_.find(slot);
    if (it == slots_.end())
        return;
    Slot& s = it->second;
    if (s.running)
        queue_.erase(key(s, slot));
    s.rank = rank;
    if (s.running)
        queue_.emplace(key(s, slot), slot);
}

void Scheduler::wake() {
    const qint64 upTo = clock_->now();
    // A stall moves every timeline on together: each resumes where it stood, in step.
    const auto earliest = std::find_if(queue_.begin(), queue_.end(),
                                       [this](const auto& entry) { return slots_[entry.second].timeline; });
    // Woken at 500 for a tick due at 110, the lateness of 390 moves every slot, and that tick runs
    // once, at 500. Woken at 300, nothing moves and a 55 ms timer runs at 110, 165, 220 and 275.
    if (earliest != queue_.end() && upTo - earliest->first.due > stallLimit)
        delayAll(upTo - earliest->first.due);
    while (!queue_.empty()) {
        auto first = queue_.begin();
        const int slot = first->second;
        const qint64 due = first->first.due;
        if (due > upTo)
            break;
        queue_.erase(first);
        Slot& s = slots_[slot];
        // The next due time is kept from this one, so ticks never drift.
        s.due = due + s.period;
        // Requeued before the callback runs, so that the callback can stop or restart its own
        // slot.
        queue_.emplace(key(s, slot), slot);
        firing_ = due;
        Fire fire = s.fire; // the handler may remove its own slot
        fire();
        firing_ = -1;
    }
    rewake();
}

void Scheduler::delayAll(qint64 delay) {
    // Map keys cannot change in place, so the queue is rebuilt; an equal delay keeps its order.
    std::map<Key, int> moved;
    for (const auto& [k, slot] : queue_) {
        Slot& s = slots_[slot];
        s.due += delay;
        moved.emplace(key(s, slot), slot);
    }
    queue_ = std::move(moved);
}

void Scheduler::rewake() {
    if (firing_ >= 0)
        return; // wake asks again once it has run what is due
    clock_->wakeAt(queue_.empty() ? -1 : queue_.begin()->first.due);
}

} // namespace kinetra::rt
