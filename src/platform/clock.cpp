/*
 * Keeps timers sorted by due time and frame listeners in a list of their own, for a derived clock
 * to run through runNextTimer and runFrame. Handles point weakly at the shared tasks; cancelling
 * empties a task's callback but leaves its entry until it falls due or a frame has run.
 */
#include "platform/clock.h"

#include <algorithm>

namespace kob {

bool Timer::pending() const
{
    const auto task = task_.lock();
    return task && task->callback;
}

void Timer::cancel()
{
    if (const auto task = task_.lock())
        task->callback = {};
}

Clock::Clock(int framesPerSecond) : frameLength_(Duration(1s) / framesPerSecond) {}

Timer Clock::after(Duration delay, const Owner& owner, Action action)
{
    return schedule(delay, std::make_shared<Timer::Task>(Timer::Task{{owner, std::move(action)}}));
}

Timer Clock::every(Duration period, const Owner& owner, Action action)
{
    return schedule(period, std::make_shared<Timer::Task>(Timer::Task{{owner, std::move(action)}, period}));
}

Timer Clock::everyFrame(const Owner& owner, Action action)
{
    const auto task = std::make_shared<Timer::Task>(Timer::Task{{owner, std::move(action)}});
    frameListeners_.push_back(task);
    scheduleChanged();
    return Timer(task);
}

Timer Clock::schedule(Duration delay, const TaskPointer& task)
{
    timers_.emplace(now() + delay, task);
    scheduleChanged();
    return Timer(task);
}

bool Clock::hasWorkForNextFrame() const
{
    // Cancelled timers are still in the map, hence the look at the callback. At 60 frames per
    // second the window is 50,000 ticks long.
    const auto end = timers_.upper_bound(now() + frameLength_);
    return std::any_of(timers_.begin(), end,
                       [](const auto& timer) { return static_cast<bool>(timer.second->callback); });
}

std::optional<Duration> Clock::nextTimerDue() const
{
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first);
}

void Clock::runNextTimer()
{
    const TaskPointer task = std::move(timers_.extract(timers_.begin()).mapped());
    const Callback<> callback = task->callback;
    // A repeating timer is rearmed before it runs, counted from now: with a 100 ms period, a run
    // that comes 5 ms late moves the later ones by 5 ms too.
    if (task->period && callback)
        schedule(*task->period, task);
    else
        task->callback = {}; // No longer pending while it runs, so that it can arm itself again.
    callback();
}

void Clock::runFrame()
{
    // Goes through a copy, because a listener may add another, which could reallocate the vector.
    for (const TaskPointer& listener : std::vector(frameListeners_))
        listener->callback();
    std::erase_if(frameListeners_, [](const TaskPointer& listener) { return !listener->callback; });
}

} // namespace kob
