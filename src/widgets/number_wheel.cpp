/*
 * Moves a strip of numbers by the finger's steps and, when the touch ends or is cancelled, derives
 * the value from where the strip stands. `restPosition` links the two: it places the strip for a
 * value, bounds the drag and is inverted to read the value back. The hour picker joins two such
 * wheels, which share one `onMod`.
 */
#include "widgets/number_wheel.h"

#include "widgets/metrics.h"

#include <cmath>

namespace kob {
namespace {

constexpr double kHeight = 50;
constexpr double kRowHeight = kHeight / 2;

/// Where the strip stands when this row is in the middle of the window.
double restPosition(int index)
{
    // Rows are 25 high, so row 0 rests at 12.5 and row 3 at 12.5 - 75 = -62.5; either way the
    // row's centre lies at 25, the middle of the window.
    return kRowHeight / 2 - index * kRowHeight;
}

NumberWheel& creaSelector(Group& parent, int count, int val, NumberWheel::Side side, const Action& onMod)
{
    auto& wheel = parent.add<NumberWheel>(count, val, side);
    wheel.onMod = onMod;
    return wheel;
}

} // namespace

// `count` must be at least 1, as `std::clamp` needs a lower bound that is not above the upper one.
NumberWheel::NumberWheel(Stage& stage, int count, int val, Side side)
    : Control(stage), count_(count), val_(std::clamp(val, 0, count - 1)), side_(side)
{
    for (int number = 0; number < count; ++number)
        creaText(slider_, QString::number(number).rightJustified(2, '0'), 18)
            .setCenterY((number + 0.5) * kRowHeight);
    slider_.setY(restPosition(val_));

    const QColor clear = withAlpha(app_back, 0);
    fades_ = {&add<GradientRect>(QSizeF(), app_back, clear), &add<GradientRect>(QSizeF(), clear, app_back)};
    fades_.back()->setTop(kHeight - kRowHeight / 2);
}

void NumberWheel::aggiorna(double width)
{
    clipTo({width, kHeight});
    for (Rect* fade : fades_)
        fade->setSize({width, kRowHeight / 2});
    for (const auto& label : slider_.children())
        side_ == Side::Left ? label->setLeft(kGap) : label->setRight(width - kGap);
}

void NumberWheel::press(const Touch& touch)
{
    fingerY_ = touch.at.y();
}

void NumberWheel::move(const Touch& touch)
{
    const double distance = touch.at.y() - std::exchange(fingerY_, touch.at.y());
    // The last row has the smallest position, so it is the lower bound.
    slider_.setY(std::clamp(slider_.y() + distance, restPosition(count_ - 1), restPosition(0)));
}

void NumberWheel::controllPosition()
{
    // With the strip at -40, (12.5 + 40) / 25 = 2.1 gives row 2, and the strip jumps to -37.5. The
    // clamp in `move` keeps the result between 0 and `count_ - 1`.
    val_ = static_cast<int>(std::lround((restPosition(0) - slider_.y()) / kRowHeight));
    slider_.setY(restPosition(val_));
    run(onMod);
}

// Hours stand at the right of their half and minutes at the left of theirs, so both are next to
// the colon.
HourPicker::HourPicker(Stage& stage, int hour, int minute, const Action& onMod)
    : Group(stage),
      hour_selector_(creaSelector(*this, 24, hour, NumberWheel::Side::Right, onMod)),
      min_selector_(creaSelector(*this, 60, minute, NumberWheel::Side::Left, onMod)),
      back_(creaRect(*this, {}, Qt::transparent)),
      sep_(creaText(*this, ":", 12))
{
    back_.setStrokeColor(app_color_azzurro_scuro);
}

void HourPicker::aggiorna(double width)
{
    back_.setSize({width, kHeight});
    hour_selector_.aggiorna(width / 2);
    min_selector_.aggiorna(width / 2);
    min_selector_.setLeft(width / 2);
    sep_.setCenter(back_.center());
}

} // namespace kob
