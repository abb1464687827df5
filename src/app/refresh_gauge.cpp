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
    // The line that the finger has filled drains on from there.
    if (fires)
        setInCarica();
    empty();
    if (fires)
        run(car_attivo_);
}

void RefreshGauge::setInCarica()
{
    // The line drains towards the right edge from wherever it is: started by a page, it is empty until
    // it fills from the left.
    const double screen = stage().size().width();
    const double length = frame().width() / screen;
    const double centre = frame().center().x() / screen;
    const auto drain = [this, length, centre](double progress) {
        const double shown = length * (1 - progress);
        const double middle = centre + (1 - centre) * progress;
        span(middle - shown / 2, middle + shown / 2);
    };
    const auto fill = [this](double progress) { span(0, progress); };
    incarica_.cancel();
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
