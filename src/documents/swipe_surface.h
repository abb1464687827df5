#pragma once

#include "widgets/control.h"

namespace kob {

/// An invisible control that turns a sideways move of the finger into one action. A touch that first moves
/// up or down scrolls the page instead, and no touch does both.
class SwipeSurface final : public Control {
public:
    using Control::Control;

    /// By the direction in which the finger moves.
    Action onSwipeLeft;
    Action onSwipeRight;

private:
    enum class Swipe { None, Armed, Done };

    [[nodiscard]] bool scrollsPage() const override { return band_sw_ == Swipe::None; }
    void press(const Touch& touch) override;
    void move(const Touch& touch) override;

    Swipe band_sw_ = Swipe::None;
    double pressX_ = 0;
};

} // namespace kob
