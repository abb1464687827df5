#pragma once

#include "app/top_bar.h"
#include "widgets/page.h"
#include "widgets/touch_rule.h"

namespace kob {

/// Holds the pages and scrolls the current one: with the finger, against a rubber band beyond either end,
/// then on by its momentum, and back with a bounce. Meanwhile it drives the top bar and keeps the page's
/// header in place.
///
/// A page's y is 0 at its top rest position. Velocities are in points per millisecond, positive downwards.
class ScrollView final : public Scroller {
public:
    using Scroller::Scroller;

    void setTopAnim(TopBar& bar) { top_obj_ = &bar; }
    /// Makes a child the page that is scrolled. The one before stops, within its range.
    void setPage(Page& page);
    [[nodiscard]] Page& page() const { return *sl_; }

    [[nodiscard]] double velocity() const { return vel_; }
    [[nodiscard]] bool isAtRest() const override { return vel_ == 0 && !isAcc_ && !tim_.pending(); }

    /// The page has been moved or resized: from the next frame it finds its way back into its range.
    void settle();
    void scrollToTop();
    /// Slides the page by `distance` and leaves it there, within its range or not.
    void displace(double distance);

    void press(const Touch& touch) override;
    void takeOver(double fingerY) override;
    void move(const Touch& touch) override;
    void release(const Touch& touch) override;
    void letGo() override;

private:
    enum class Finger { Absent, Holding, Dragging };

    [[nodiscard]] double bottomRest() const { return height() - sl_->height(); }
    /// The page's y, held within its range.
    [[nodiscard]] double nearestRest() const
    {
        return std::clamp(sl_->y(), std::min(bottomRest(), 0.0), 0.0);
    }
    /// Whether the page is long enough to bring a collapsed bar back.
    [[nodiscard]] bool canCollapseBar() const { return sl_->height() > height() + top_obj_->h_rif(); }

    void grab(Finger finger, double fingerY);
    void stop();
    void watchFrames();
    void getVelocity();
    void sampleVelocity();
    void coast();
    void controllaPosition();
    void slidePageTo(double y, const Timing& timing);
    void movePageTo(double y);
    void placeHeader();

    TopBar* top_obj_ = nullptr;
    Page* sl_ = nullptr;

    Finger finger_ = Finger::Absent;
    /// The finger's y at the press or at the last move that was applied.
    double fingerY_ = 0;
    /// The page's y at the end of the previous frame.
    double lastP_ = 0;
    double vel_ = 0;
    /// A frame without movement has just been passed over.
    bool band_vel_ = false;
    /// Momentum is running.
    bool isAcc_ = false;
    /// The share of the velocity that is left after a frame of momentum.
    double coef_ = 1;
    Timer frames_;
    /// The page's running bounce.
    Timer tim_;
};

} // namespace kob
