/*
 * Turns touches into movement of the page, then momentum, then a bounce. Touch calls move the page
 * directly, while a frame callback measures its speed under the finger and spends that speed after
 * the lift. The callback ends itself once the finger is gone and the momentum has died, and a
 * tween then brings back a page that is out of range. Movement goes through movePageTo, so that
 * the header keeps its place. The bar and the page are used unchecked, so setTopAnim and setPage
 * must come before any touch or settle.
 */
#include "app/scroll_view.h"

#include <cmath>

namespace kob {
namespace {

/// Every frame counts as this many milliseconds, whatever its real length.
constexpr double kFrame = 16;
// The finger has to travel just over 6.3 points: 6 give 36 and are ignored, 7 give 49 and start a
// drag.
constexpr double kDragThresholdSquared = 40;
/// The share of the finger's movement that the page follows beyond an end.
constexpr double strech = 0.3;

constexpr double kTopSpeed = 5;
constexpr double kFlickSpeed = 0.4;
constexpr double kStopSpeed = 0.1;
constexpr double kFriction = 0.96;
/// Below this squared speed the friction grows with every frame.
constexpr double kSlowSpeedSquared = 2;
constexpr double kSlowFriction = 0.999;

constexpr std::chrono::duration<double, std::milli> kBouncePerPoint = 20ms;
constexpr Duration kShortestBounce = 80ms;
constexpr Duration kLongestBounce = 400ms;
constexpr Timing kDisplacement{200ms};

} // namespace

void ScrollView::setPage(Page& page)
{
    stop();
    finger_ = Finger::Absent;
    if (sl_)
        movePageTo(nearestRest());
    sl_ = &page;
    movePageTo(nearestRest());
}

void ScrollView::settle()
{
    // A finger on the page decides for itself, and settles it when it lifts.
    if (finger_ == Finger::Absent) {
        if (!canCollapseBar())
            top_obj_->controll(TopBar::Position::Shown);
        tim_.cancel();
        watchFrames();
        // If no speed is left, the next frame's coast goes straight to the bounce.
        isAcc_ = true;
    }
    placeHeader();
}

void ScrollView::scrollToTop()
{
    stop();
    top_obj_->controll(TopBar::Position::Shown);
    movePageTo(0);
    // Otherwise a finger that is still down would have this jump measured as speed.
    lastP_ = 0;
}

void ScrollView::displace(double distance)
{
    stop();
    placeHeader();
    slidePageTo(sl_->y() + distance, kDisplacement);
}

void ScrollView::press(const Touch& touch)
{
    grab(Finger::Holding, touch.at.y());
}

void ScrollView::takeOver(double fingerY)
{
    grab(Finger::Dragging, fingerY);
}

// The old speed stays for now: under a finger that keeps still, the second frame's sample sets it
// to 0.
void ScrollView::grab(Finger finger, double fingerY)
{
    finger_ = finger;
    fingerY_ = fingerY;
    isAcc_ = false;
    tim_.cancel();
    watchFrames();
}

void ScrollView::move(const Touch& touch)
{
    const double distance = touch.at.y() - fingerY_;
    if (finger_ != Finger::Dragging && distance * distance <= kDragThresholdSquared)
        return;
    finger_ = Finger::Dragging;
    fingerY_ = touch.at.y();

    const double y = sl_->y();
    if (y < 0 && canCollapseBar())
        top_obj_->moveBand(distance);
    else if (y != 0)
        top_obj_->feedGauge(distance);

    // A pull of 10 points down from y 0 moves the page by 3, while the way back into range follows
    // the finger fully.
    const bool stretches = y >= 0 ? distance > 0 : y <= bottomRest() && distance < 0;
    movePageTo(y + distance * (stretches ? strech : 1));
}

void ScrollView::release(const Touch&)
{
    finger_ = Finger::Absent;
    isAcc_ = true;
    if (canCollapseBar() && vel_ < -kFlickSpeed && sl_->y() < 0)
        top_obj_->controll(TopBar::Position::Collapsed);
    else if (canCollapseBar() && vel_ > kFlickSpeed)
        top_obj_->controll(TopBar::Position::Shown);
    else
        top_obj_->controll();
}

void ScrollView::letGo()
{
    vel_ = 0;
    // Emptied first, since controll releases the gauge and would start a refresh if it were full.
    top_obj_->gauge().empty();
    release({});
}

void ScrollView::stop()
{
    vel_ = 0;
    isAcc_ = false;
    tim_.cancel();
}

void ScrollView::watchFrames()
{
    if (frames_.pending())
        return;
    lastP_ = sl_->y();
    coef_ = kFriction;
    frames_ = clock().everyFrame(*this, [this] { getVelocity(); });
}

void ScrollView::getVelocity()
{
    if (finger_ != Finger::Absent)
        sampleVelocity();
    if (isAcc_)
        coast();
    else
        coef_ = kFriction;
    lastP_ = sl_->y();
    if (finger_ == Finger::Absent && !isAcc_)
        frames_.cancel();
}

void ScrollView::sampleVelocity()
{
    // 8 points in a frame give 0.5, enough for a flick; beyond 80 points the speed stays at 5.
    const double sample = std::clamp((sl_->y() - lastP_) / kFrame, -kTopSpeed, kTopSpeed);
    // Touch events and frames do not keep step, so one still frame does not mean that the finger has stopped.
    band_vel_ = vel_ != 0 && sample == 0 && !band_vel_;
    if (!band_vel_)
        vel_ = sample;
}

void ScrollView::coast()
{
    band_vel_ = false;
    double speed = std::abs(vel_) < kStopSpeed ? 0 : vel_;
    if (speed != 0 && speed * speed < kSlowSpeedSquared)
        coef_ *= kSlowFriction;
    // On a page shorter than the view both can hold, for instance at y 50 with a bottom rest of
    // 200, and the brake then acts twice.
    for (const bool pastAnEnd : {sl_->y() > 0, sl_->y() < bottomRest()})
        if (pastAnEnd) {
            coef_ *= kFriction;
            speed *= coef_;
        }
    movePageTo(sl_->y() + std::floor(speed * kFrame * 100) / 100);

    vel_ = speed * coef_;
    if (speed == 0) {
        isAcc_ = false;
        controllaPosition();
    }
}

void ScrollView::controllaPosition()
{
    const double y = sl_->y();
    const double target = nearestRest();
    if (target == y)
        return;
    const auto time = std::chrono::duration_cast<Duration>(kBouncePerPoint * std::abs(target - y));
    slidePageTo(target, {std::clamp(time, kShortestBounce, kLongestBounce), Easing::OutQuad});
}

void ScrollView::slidePageTo(double y, const Timing& timing)
{
    tim_.cancel();
    tim_ = tween(clock(), *this, timing,
                 [this, from = sl_->y(), y](double progress) { movePageTo(std::lerp(from, y, progress)); });
}

void ScrollView::movePageTo(double y)
{
    sl_->setY(y);
    placeHeader();
}

void ScrollView::placeHeader()
{
    PageHeader* header = sl_->intest;
    if (!header)
        return;
    double screenTop = top_obj_->h_rif() + std::min(sl_->y(), 0.0);
    // At least min_h of the header stays below the visible bar. With a height of 200, a min_h of
    // 50 and both bar heights 100, y -300 gives -50 rather than -200.
    if (header->min_h)
        screenTop = std::max(screenTop, top_obj_->h_rif2() + *header->min_h - header->height());
    header->setTop(screenTop - sl_->y());
}

} // namespace kob
