#pragma once

#include "display/rect.h"

namespace kob {

/// The line under the status strip. It grows while the user pulls a page down; released at full width it
/// starts the page's refresh, and then drains and refills until it is stopped.
class RefreshGauge final : public Rect {
public:
    explicit RefreshGauge(Stage& stage);

    /// The refresh action of the page on top. Without one the gauge stays idle.
    void setCarica(Action action) { car_attivo_ = std::move(action); }

    /// One step of the finger, positive downwards. Going back up counts fourfold.
    void pull(double distance);
    void empty();
    /// The finger has lifted: starts the refresh if the gauge is full, and empties it.
    void release();

    void setInCarica();
    void cancelCarica();
    [[nodiscard]] bool isRunning() const { return incarica_.pending(); }

private:
    [[nodiscard]] bool isArmed() const { return car_attivo_ && !isRunning(); }
    /// The line between two shares of the screen's width.
    void span(double from, double to);

    Action car_attivo_;
    /// From 0 to 100.
    double car_level_ = 0;
    Timer incarica_;
};

} // namespace kob
