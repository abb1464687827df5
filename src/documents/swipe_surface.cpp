/*
 * Runs at most one swipe action for each press: one move arms it, and the next picks the
 * direction.
 */
#include "documents/swipe_surface.h"

namespace kob {
namespace {

// Compared with the squared distance: 6 gives 36 and does not arm, 7 gives 49 and does.
constexpr double kArmingDistanceSquared = 40;

} // namespace

void SwipeSurface::press(const Touch& touch)
{
    band_sw_ = Swipe::None;
    pressX_ = touch.at.x();
}

void SwipeSurface::move(const Touch& touch)
{
    const double distance = touch.at.x() - pressX_;
    if (band_sw_ == Swipe::Armed) {
        band_sw_ = Swipe::Done;
        run(distance > 0 ? onSwipeRight : onSwipeLeft);
    } else if (band_sw_ == Swipe::None && distance * distance > kArmingDistanceSquared) {
        band_sw_ = Swipe::Armed;
    }
}

} // namespace kob
