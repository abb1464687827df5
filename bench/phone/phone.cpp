#include "phone/phone.h"

#include "phone/stopwatch.h"

#include <QWindow>

#include <thread>

namespace kob::bench {
namespace {

constexpr auto kIntroAndHandOver = 7500ms;
constexpr auto kPollPause = 200us;

constexpr int kFlickFrames = 5;
/// In points per frame; close to the fastest that a page glides.
constexpr double kFlickSpeed = 70;

Settings onLargeScreen(Settings settings)
{
    Hardware hardware = settings.device.hardware();
    hardware.pixels = {1125, 2436};
    settings.device = Device(hardware);
    return settings;
}

} // namespace

void drawFrame(QWindow& window)
{
    // Not through `sendEvent`: the driver filters these requests out.
    QEvent request(QEvent::UpdateRequest);
    static_cast<QObject&>(window).event(&request);
}

Phone::Phone(Settings settings) : Driver(onLargeScreen(std::move(settings)))
{
    draw();
    wait(kIntroAndHandOver);
    finishTransfers();
    if (!scene() || sync().firstLoadPending())
        throw DriveError("the app does not reach its home page");
    draw();
}

void Phone::frame()
{
    wait(context().clock.frameLength());
    draw();
}

void Phone::open(const QString& name)
{
    tap(name);
    comeToRest();
    draw();
}

void Phone::goBack()
{
    pressBack();
    comeToRest();
    draw();
}

double Phone::finishTransfers()
{
    const auto handleEvents = [] { processEvents(); };
    double busy = 0;
    // The answers are decoded off the app's thread, which meanwhile is free.
    while (!context().network.underWay().empty() || context().worker.underWay() > 0) {
        std::this_thread::sleep_for(kPollPause);
        busy += timed(handleEvents);
    }
    // What the last answer has changed reaches the window in an event of its own.
    return busy + timed(handleEvents);
}

void Phone::fling(Towards towards, const Action& eachFrame)
{
    QPointF finger(2, stage().size().height() / 2);
    press(finger);
    for (int i = 0; i < kFlickFrames; ++i) {
        finger.ry() += kFlickSpeed * static_cast<int>(towards);
        move(finger);
        eachFrame();
    }
    release(finger);
    while (isScrolling())
        eachFrame();
}

} // namespace kob::bench
