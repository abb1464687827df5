#pragma once

#include "platform/clock.h"

#include <QTimer>

namespace kob {

/// Real time, on the event loop. It sleeps until the next timer unless somebody listens for frames.
class SystemClock final : public Clock {
public:
    explicit SystemClock(int framesPerSecond);

    [[nodiscard]] Duration now() const override;
    [[nodiscard]] QDateTime wallTime() const override { return QDateTime::currentDateTime(); }

private:
    void scheduleChanged() override;
    void wake();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    /// Time stands still within a frame, so that things moving together stay together.
    std::optional<Duration> frameTime_;
    Duration nextFrame_{};
    QTimer alarm_;
};

} // namespace kob
