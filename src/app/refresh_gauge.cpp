#include "app/refresh_gauge.h"

#include "display/stage.h"
#include "widgets/palette.h"

namespace kob {
namespace {

constexpr double kThickness = 3;
constexpr double kFull = 100;
constexpr double kLevelPerPointDown = 0.5;
constexpr double kLevelPerPointUp = 2;
constexpr Timing kSweep{600ms};

} // namespace

RefreshGauge::RefreshGauge(Stage& stage) : Rect(stage, {0, kThickness}, app_click_color) {}

void RefreshGauge::pull(double distance)
{
    if (!isArmed())
        return;
    car_level_ = std::clamp(car_level_ + distance * (distance < 0 ? kLevelPerPointUp : kLevelPerPointDown),
                            0.0, kFull);
    span(0, car_level_ / kFull);
}

void RefreshGauge::empty()
{
    car_level_ = 0;
    if (!isRunning())
        span(0, 0);
}

void RefreshGauge::release()
{
    const bool fires = isArmed() && car_level_ >= kFull;
    empty();
    if (fires) {
        setInCarica();
        run(car_attivo_);
    }
}

void RefreshGauge::setInCarica()
{
    const auto drain = [this](double progress) { span(progress, 1); };
    const auto fill = [this](double progress) { span(0, progress); };
    incarica_.cancel();
    drain(0);
    incarica_ = tween(clock(), *this, kSweep, drain, [this, fill] {
        incarica_ = tween(clock(), *this, kSweep, fill, [this] { setInCarica(); });
    });
}

void RefreshGauge::cancelCarica()
{
    // A rebuild in the middle of a pull leaves what the finger has filled.
    if (!isRunning())
        return;
    incarica_.cancel();
    empty();
}

void RefreshGauge::span(double from, double to)
{
    const double width = stage().size().width();
    setSize({(to - from) * width, kThickness});
    setLeft(from * width);
}

} // namespace kob
