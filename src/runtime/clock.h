// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock that paces every timer of the program.
//
// Timers never own a platform timer. Each enabled Timer control has a due time in the one
// Scheduler; the Scheduler asks its Clock to wake it at the earliest due time and then runs
// every tick that has fallen due, in due-time order, each due time kept from the previous
// one (due += Interval), so that a run follows the exact-interval timeline with no drift.
//
// Real runs use RealClock (a single Qt::PreciseTimer). Tests install a ManualClock and
// advance virtual time: they get exactly the ticks of a real run at exact intervals.
//
// Ticks due at the same moment run by tie rank (lower first, 0 by default), then in the
// order the timers were created (forms loaded earlier first, then design order).

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class QElapsedTimer;
class QObject;
class QTimer;

namespace kinetra::rt {

class Scheduler;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual qint64 now() const = 0;
    // The scheduler's earliest due time changed (-1: nothing is due).
    virtual void wakeAt(qint64 due) = 0;

protected:
    friend class Scheduler;
    Scheduler* scheduler_ = nullptr;
};

class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;
    qint64 now() const override;
    void wakeAt(qint64 due) override;

private:
    std::unique_ptr<QElapsedTimer> elapsed_;
    std::unique_ptr<QObject> context_;
    QTimer* timer_ = nullptr;
};

class ManualClock final : public Clock {
public:
    qint64 now() const override { return now_; }
    void wakeAt(qint64) override {}
    // Moves virtual time on by ms, running every tick due up to and including the new time.
    void advance(qint64 ms);

private:
    qint64 now_ = 0;
};

class Scheduler {
public:
    struct Entry;
    using Fire = std::function<void()>;

    explicit Scheduler(std::unique_ptr<Clock> clock);
    ~Scheduler();

    Clock& clock() { return *clock_; }
    // The time of the tick being run, or the clock's time between ticks.
    qint64 now() const;

    // A timer's slot: created once per Timer control, in creation order.
    int add(Fire fire);
    void remove(int slot);
    // Starts a full interval from now; a running slot is restarted.
    void start(int slot, int interval);
    void stop(int slot);
    bool running(int slot) const;
    void setTieRank(int slot, int rank);

    // Runs every tick due up to `upTo`, in order. Real runs that fell far behind (a
    // suspended machine) resume from now instead of replaying the missed ticks.
    void runDue(qint64 upTo, qint64 maxLag = -1);

private:
    struct Key {
        qint64 due;
        int rank;
        int slot;
        auto operator<=>(const Key&) const = default;
    };
    struct Slot {
        Fire fire;
        int interval = 0;
        int rank = 0;
        bool running = false;
        qint64 due = 0;
    };
    void rewake();

    std::unique_ptr<Clock> clock_;
    std::map<int, Slot> slots_;
    std::map<Key, int> queue_;
    int nextSlot_ = 0;
    qint64 firing_ = -1;
};

} // namespace kinetra::rt
