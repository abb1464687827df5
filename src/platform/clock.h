#pragma once

#include "platform/callback.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <optional>

namespace kob {

using namespace std::chrono_literals;

/// Fine enough to hold both a millisecond and a sixtieth of a second exactly.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000>>;

/// A handle on a timer, a frame listener or a transition. Dropping the handle cancels nothing.
class Timer {
public:
    Timer() = default;

    /// True until it has run for the last time, was cancelled or lost its owner.
    [[nodiscard]] bool pending() const;
    void cancel();

private:
    friend class Clock;

    struct Task {
        Callback<> callback;
        std::optional<Duration> period;
    };

    explicit Timer(const std::shared_ptr<Task>& task) : task_(task) {}

    std::weak_ptr<Task> task_;
};

/// The app's only source of time: timers, display frames and the date.
class Clock {
public:
    explicit Clock(int framesPerSecond);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    /// Time since the clock was made. It never goes back.
    [[nodiscard]] virtual Duration now() const = 0;
    /// The local date and time.
    [[nodiscard]] virtual QDateTime wallTime() const = 0;
    [[nodiscard]] Duration frameLength() const { return frameLength_; }

    Timer after(Duration delay, const Owner& owner, Action action);
    /// Runs `action` a frame from now, for work that would make this frame too long.
    Timer inNextFrame(const Owner& owner, Action action)
    {
        return after(frameLength_, owner, std::move(action));
    }
    Timer every(Duration period, const Owner& owner, Action action);
    /// Runs `action` once per display frame, from the next one on.
    Timer everyFrame(const Owner& owner, Action action);
    /// Whether anything listens to the frames. While nothing does, only timers wake the app.
    [[nodiscard]] bool wantsFrames() const { return !frameListeners_.empty(); }
    /// Whether a timer falls due by the end of the next frame: work put off to the next frame, which is
    /// still under way for whoever waits for the app to settle.
    [[nodiscard]] bool hasWorkForNextFrame() const;

protected:
    [[nodiscard]] std::optional<Duration> nextTimerDue() const;
    void runNextTimer();
    void runFrame();

private:
    using TaskPointer = std::shared_ptr<Timer::Task>;

    /// Called when there is something new to wake up for.
    virtual void scheduleChanged() {}
    Timer schedule(Duration delay, const TaskPointer& task);

    Duration frameLength_;
    std::multimap<Duration, TaskPointer> timers_;
    std::vector<TaskPointer> frameListeners_;
};

} // namespace kob
