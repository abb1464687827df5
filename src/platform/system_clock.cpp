/*
 * Ties the clock to the event loop through one single-shot alarm. `scheduleChanged` sets it for
 * the next timer or, if frames are wanted and sooner, the next frame; `wake` runs what is due,
 * timers before the frame, and sets it again.
 */
#include "platform/system_clock.h"

namespace kob {

SystemClock::SystemClock(int framesPerSecond) : Clock(framesPerSecond)
{
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { wake(); });
}

Duration SystemClock::now() const
{
    return frameTime_.value_or(
        std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_));
}

void SystemClock::scheduleChanged()
{
    std::optional<Duration> due = nextTimerDue();
    if (wantsFrames())
        due = std::min(due.value_or(nextFrame_), nextFrame_);
    // Rounded up, as an alarm that rings early would find nothing due: 2.3 ms left become 3.
    if (due)
        alarm_.start(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(*due - now())));
}

void SystemClock::wake()
{
    const Duration time = now();
    for (auto due = nextTimerDue(); due && *due <= time; due = nextTimerDue())
        runNextTimer();

    if (wantsFrames() && nextFrame_ <= time) {
        // Frames keep to a fixed grid: a late one does not delay the rest.
        nextFrame_ = (time / frameLength() + 1) * frameLength();
        frameTime_ = now();
        runFrame();
        frameTime_.reset();
    }
    scheduleChanged();
}

} // namespace kob
