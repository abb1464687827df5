#pragma once

#include "platform/clock.h"

namespace kob {

/// A clock that moves only when told to, a display frame at a time.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(int framesPerSecond = 60, QDateTime start = QDateTime::currentDateTime());

    [[nodiscard]] Duration now() const override { return now_; }
    [[nodiscard]] QDateTime wallTime() const override;

    /// Runs the timers that fall within the next frame, each at its own time, and then the frame.
    void step();
    /// Steps until at least `time` has passed.
    void advance(Duration time);

private:
    QDateTime start_;
    Duration now_{};
};

} // namespace kob
