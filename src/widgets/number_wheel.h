#pragma once

#include "widgets/control.h"
#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// The numbers from 0 on a strip that a finger drags behind a window two rows high. When the finger lifts,
/// the strip jumps to the nearest row.
class NumberWheel final : public Control {
public:
    enum class Side { Left, Right };

    /// `side` is the edge that the numbers stand near.
    NumberWheel(Stage& stage, int count, int val, Side side);

    /// Runs after every release, whether the value has changed or not.
    Action onMod;

    [[nodiscard]] int getVal() const { return val_; }
    void aggiorna(double width);

    [[nodiscard]] bool scrollsPage() const override { return false; }
    void press(const Touch& touch) override;
    void move(const Touch& touch) override;
    void release(const Touch&) override { controllPosition(); }
    void letGo() override { controllPosition(); }

private:
    void controllPosition();

    int count_;
    int val_;
    Side side_;
    double fingerY_ = 0;
    Group& slider_ = add<Group>();
    std::vector<Rect*> fades_;
};

/// A wheel of hours and one of minutes, side by side in a frame.
class HourPicker final : public Group {
public:
    HourPicker(Stage& stage, int hour, int minute, const Action& onMod);

    [[nodiscard]] int hour() const { return hour_selector_.getVal(); }
    [[nodiscard]] int minute() const { return min_selector_.getVal(); }
    void aggiorna(double width);

private:
    NumberWheel& hour_selector_;
    NumberWheel& min_selector_;
    Rect& back_;
    Text& sep_;
};

} // namespace kob
