/*
 * Drives a timed change from the clock's frames, turning the time since the start into eased
 * progress until the timer cancels itself.
 */
#include "display/transition.h"

namespace kob {
namespace {

double eased(Easing easing, double t)
{
    switch (easing) {
    case Easing::InQuad:
        return t * t;
    case Easing::OutQuad:
        return t * (2 - t);
    case Easing::Linear:
        break;
    }
    return t;
}

} // namespace

Timer tween(Clock& clock, const Owner& owner, const Timing& timing, std::function<void(double)> step,
            Action onComplete)
{
    const Duration start = clock.now() + timing.delay;
    // Taken now, because the tag behind the pointer may be gone by a later frame.
    const Lifetime tag = timing.tag ? timing.tag->lifetime() : owner.lifetime();
    // Shared with the callback, which must cancel a timer that exists only once `everyFrame` has
    // returned.
    const auto frames = std::make_shared<Timer>();
    *frames =
        clock.everyFrame(owner, [=, &clock, step = std::move(step), onComplete = std::move(onComplete)] {
            const Duration elapsed = clock.now() - start;
            if (!tag) {
                frames->cancel();
            } else if (elapsed >= timing.time) {
                frames->cancel();
                step(1);
                run(onComplete);
            } else if (elapsed >= 0ms) {
                // At 50 of 200 ms, t is 0.25: InQuad gives 0.0625, OutQuad 0.4375. A time of zero
                // ends in the branch above, so it never divides here.
                step(eased(timing.easing, static_cast<double>(elapsed.count()) / timing.time.count()));
            }
        });
    return *frames;
}

} // namespace kob
