#pragma once

#include "platform/clock.h"

namespace kob {

enum class Easing { Linear, InQuad, OutQuad };

struct Timing {
    Duration time{};
    Easing easing = Easing::Linear;
    Duration delay{};
    /// Cancelling this tag stops the transition where it stands.
    const Tag* tag = nullptr;
};

/// Where a transition takes an object. What is left out stays as it is.
struct Pose {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> scale;
    std::optional<double> rotation;
};

/// Calls `step` in every frame with the eased progress, last with exactly 1, and then `onComplete`.
Timer tween(Clock& clock, const Owner& owner, const Timing& timing, std::function<void(double progress)> step,
            Action onComplete = {});

} // namespace kob
