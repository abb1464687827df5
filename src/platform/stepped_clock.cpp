/*
 * Moves time by hand: `advance` repeats `step`, which runs the due timers and then one frame.
 */
#include "platform/stepped_clock.h"

namespace kob {

SteppedClock::SteppedClock(int framesPerSecond, QDateTime start)
    : Clock(framesPerSecond), start_(std::move(start))
{}

QDateTime SteppedClock::wallTime() const
{
    return start_.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(now_).count());
}

void SteppedClock::step()
{
    const Duration frame = now_ + frameLength();
    // The next due time is asked for anew after each timer, as running one may change it.
    for (auto due = nextTimerDue(); due && *due <= frame; due = nextTimerDue()) {
        now_ = *due;
        runNextTimer();
    }
    now_ = frame;
    runFrame();
}

void SteppedClock::advance(Duration time)
{
    for (const Duration end = now_ + time; now_ < end;)
        step();
}

} // namespace kob
