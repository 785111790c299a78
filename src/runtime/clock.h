// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock that paces every timer of the program.
//
// Timers never own a platform timer. Each enabled Timer control has a due time in the one
// Scheduler; the Scheduler asks its Clock to wake it at the earliest due time and then runs
// every tick that has fallen due, in due-time order.
//
// One rule paces every timer, the classic one of a 55 ms system tick: a running timer's
// period is its Interval rounded up to a whole number of 55 ms ticks (75 -> 110, 500 -> 550,
// 3000 -> 3025, 3300 -> 3300), counted from the moment it was started (at Load or when
// enabled). Its due times are start + k * period, each kept from the previous one, so that a
// run never drifts, on an idle machine or a busy one. The storyboards' sketches were laid out
// for this pacing. Exact pacing (period = Interval) is a setting for tests only.
//
// Ticks due at the same moment run by tie rank (lower first, 0 by default), then the timer
// created later first: within a form, the one declared later in its design.
//
// Whatever the clock, it wakes the Scheduler in one way, Scheduler::wake, and the Scheduler
// applies the stall rule itself: woken well past the earliest due tick (a stopped process, a
// suspended machine), it moves every running timer's due time on by the same delay, so that
// every timeline resumes where it stood, in step; a lateness under the stall limit (a busy
// machine) is caught up tick by tick. Real runs use RealClock (a single Qt::PreciseTimer).
// Tests install a ManualClock and advance virtual time: it wakes the Scheduler at each due
// tick, as the real clock does on time, so tests get exactly the ticks of a real run and never
// wait.

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class QElapsedTimer;
class QObject;
class QTimer;

namespace kinetra::rt {

class Scheduler;

// How a timer's Interval becomes its period: the program's classic pacing, or, in tests
// only, the exact Interval.
enum class Pacing { Classic, Exact };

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
    // Milliseconds from some fixed moment; a test gives a time of its own choosing.
    using TimeSource = std::function<qint64()>;
    // With no time source, the time elapsed since the clock was made.
    explicit RealClock(TimeSource time = {});
    ~RealClock() override;
    qint64 now() const override;
    void wakeAt(qint64 due) override;
    // The milliseconds the platform timer has still to wait before it wakes the scheduler; -1
    // when no wake-up is asked for. For tests: the wait must end at the earliest due tick.
    qint64 wakeIn() const;

private:
    std::unique_ptr<QElapsedTimer> elapsed_;
    TimeSource time_;
    std::unique_ptr<QObject> context_;
    QTimer* timer_ = nullptr;
};

class ManualClock final : public Clock {
public:
    qint64 now() const override { return now_; }
    void wakeAt(qint64 due) override { due_ = due; }
    // Moves virtual time on by ms, waking the scheduler at every due tick on the way, on time,
    // so that every tick due up to and including the new time runs.
    void advance(qint64 ms);
    // Moves virtual time on by ms in one late wake-up, as the real clock sees a stopped
    // process or a suspended machine: the stall rule applies, then what is due runs.
    void wakeLate(qint64 ms);

private:
    qint64 now_ = 0;
    qint64 due_ = -1;
};

class Scheduler {
public:
    using Fire = std::function<void()>;

    // The system tick that classic pacing rounds every Interval up to.
    static constexpr int systemTick = 55;
    // A wake-up later than this past the earliest due tick is a stall, not a busy machine.
    static constexpr qint64 stallLimit = 250;
    // A timer's period under the given pacing.
    static int period(int interval, Pacing pacing);

    explicit Scheduler(std::unique_ptr<Clock> clock);
    ~Scheduler();

    Clock& clock() { return *clock_; }
    // The time of the tick being run, else that of the event being handled, else the clock's.
    qint64 now() const;

    // Holds the moment for the event being handled: the timers one handler starts (a form's
    // at its Load) count from the same moment, however long the handler takes, so that
    // timers of one design stay in step and fall due together where their periods meet.
    class Moment {
    public:
        explicit Moment(Scheduler& scheduler);
        ~Moment();
        Moment(const Moment&) = delete;
        Moment& operator=(const Moment&) = delete;

    private:
        Scheduler& scheduler_;
        bool outermost_;
    };

    // Classic unless a test asks for exact Intervals; applies to timers started from then on.
    void setPacing(Pacing pacing) { pacing_ = pacing; }
    Pacing pacing() const { return pacing_; }

    // A timer's slot: created once per Timer control, in creation order. A slot that is no
    // timeline (a wait for quiet before an announcement) is moved on by a stall with the rest but
    // does not measure it.
    int add(Fire fire, bool timeline = true);
    void remove(int slot);
    // Starts a full period from now; a running slot is restarted.
    void start(int slot, int interval);
    void stop(int slot);
    bool running(int slot) const;
    void setTieRank(int slot, int rank);

    // The clock's wake-up: runs every tick due by the clock's time, in order. A wake-up later
    // than the stall limit past the earliest due tick first moves every due time on by the
    // lateness. Every clock wakes the scheduler this way and no other.
    void wake();

private:
    struct Key {
        qint64 due;
        int rank;
        int order; // minus the slot: the timer created later first
        auto operator<=>(const Key&) const = default;
    };
    struct Slot {
        Fire fire;
        int period = 0;
        int rank = 0;
        bool running = false;
        bool timeline = true;
        qint64 due = 0;
    };
    static Key key(const Slot& s, int slot) { return {s.due, s.rank, -slot}; }
    void delayAll(qint64 delay);
    void rewake();

    std::unique_ptr<Clock> clock_;
    std::map<int, Slot> slots_;
    std::map<Key, int> queue_;
    Pacing pacing_ = Pacing::Classic;
    int nextSlot_ = 0;
    qint64 firing_ = -1;
    qint64 held_ = -1;
};

} // namespace kinetra::rt
