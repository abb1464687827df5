/*
 * Drives the app on a clock stepped by hand and measures how long its thread works in each frame.
 * Input and a timed launch add their milliseconds to `unframed_`; the next `frame` takes that sum
 * over, waits for the pacer, steps the clock, handles events, draws, and stores the total as one
 * sample. `record` empties both stores, and `recorded` hands the samples out once it has checked
 * that the clock moved by timed frames alone. Whatever steps the clock without a sample, such as
 * `open` or `finishWriting`, therefore belongs before `record`.
 */
#include "phone/phone.h"

#include "state/settling.h"

#include <QWindow>

#include <thread>

namespace kob::bench {
namespace {

constexpr auto kIntroAndHandOver = 7500ms;
constexpr auto kPollPause = 200us;
/// After nothing moves or is awaited: time for what is done elsewhere to land, such as a picture's decoding.
constexpr auto kAfterwards = 500ms;
constexpr auto kLongestSettling = 60s;

constexpr int kFlickFrames = 5;
/// In points per frame; close to the fastest that a page glides.
constexpr double kFlickSpeed = 70;

// Changes its own copy, and in it only the pixels, before `Driver` is built from the result. At 3
// pixels per point, 1125 × 2436 gives a stage of 375 × 812 points.
Settings onLargeScreen(Settings settings)
{
    Hardware hardware = settings.device.hardware();
    hardware.pixels = settings.device.isTablet() ? QSize(2304, 3072) : QSize(1125, 2436);
    settings.device = Device(hardware);
    return settings;
}

SteppedClock& steppedClock(Context& context)
{
    auto* clock = dynamic_cast<SteppedClock*>(&context.clock);
    if (!clock)
        throw DriveError("the driver's clock is not stepped by hand");
    return *clock;
}

} // namespace

void drawFrame(QWindow& window)
{
    // Not through `sendEvent`: the driver filters these requests out.
    QEvent request(QEvent::UpdateRequest);
    static_cast<QObject&>(window).event(&request);
}

FramePacer::FramePacer(Duration frameLength)
    : period_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength))
{}

// With a period of 16 ms and a frame due at 100, a call at 110 returns at once and makes the next
// due at 116. A call at 140 makes it 140, since 116 has passed, so lost time is not caught up.
void FramePacer::awaitNextFrame()
{
    std::this_thread::sleep_until(due_);
    due_ = std::max(due_ + period_, std::chrono::steady_clock::now());
}

Phone::Phone(Settings settings, Start start)
    : Driver(onLargeScreen(std::move(settings))),
      clock_(steppedClock(context())),
      pacer_(clock_.frameLength())
{
    // `launched_` stays null here, and `app` and `sync` throw until `launchTimed` has run.
    if (start == Start::Off)
        return;
    launched_ = &launch();
    draw();
    wait(kIntroAndHandOver);
    finishTransfers();
    if (!scene() || sync().firstLoadPending())
        throw DriveError("the app does not reach its home page");
    draw();
}

App& Phone::app()
{
    if (!launched_)
        throw DriveError("the app has not been launched");
    return *launched_;
}

bool Phone::isBusy()
{
    // There is no scene during the intro, and `isScrolling` goes through it unchecked, so the test
    // for null has to come first.
    const MenuScene* menu = scene();
    return !Settling::of(context()).isSettled() || isDecodingArtwork() ||
           (menu && (menu->isSliding() || isScrolling()));
}

void Phone::open(const QString& name)
{
    Driver::tap(name);
    comeToRest();
    draw();
}

void Phone::goBack()
{
    Driver::pressBack();
    comeToRest();
    draw();
}

double Phone::finishTransfers()
{
    const auto handleEvents = [] { processEvents(); };
    double busy = 0;
    // The answers are decoded and the files written off the app's thread, which meanwhile is free.
    while (Settling::of(context()).awaitsEvents() || isDecodingArtwork()) {
        // The sleep is real time and stays outside `timed`, so it does not count as busy. The
        // clock is not stepped here.
        std::this_thread::sleep_for(kPollPause);
        busy += timed(handleEvents);
    }
    // What the last answer has changed reaches the window in an event of its own.
    return busy + timed(handleEvents);
}

double Phone::finishWriting()
{
    double busy = 0;
    for (Settling left = Settling::of(context()); left.writing || left.inFrames;
         left = Settling::of(context())) {
        // The files go to the disk meanwhile, as they would between a screen's frames.
        pacer_.awaitNextFrame();
        busy += timed([&] {
            clock_.step();
            processEvents();
        });
    }
    return busy;
}

void Phone::launchTimed()
{
    inNextFrame([&] { launched_ = &launch(); });
}

void Phone::frame()
{
    // The wait comes before the timing, so it is in no sample. A press of 0.4 ms followed by 6 ms
    // of stepping, events and drawing is stored as 6.4.
    pacer_.awaitNextFrame();
    frames_.push_back(std::exchange(unframed_, 0) + timed([&] {
                          clock_.step();
                          processEvents();
                          draw();
                      }));
}

void Phone::settle()
{
    // The limit is in the app's time, not real time, so a slow machine does not reach it sooner.
    const Duration end = clock_.now() + kLongestSettling;
    for (; isBusy(); frame())
        if (clock_.now() > end)
            throw DriveError("the app does not settle");
    for (const Duration quiet = clock_.now() + kAfterwards; clock_.now() < quiet;)
        frame();
}

void Phone::fling(Towards towards, const Action& eachFrame)
{
    // Five moves of 70 points make 350: on a stage 812 points high, a flick towards the end takes
    // the finger from 406 to 56, still on the screen.
    QPointF finger(2, stage().size().height() / 2);
    press(finger);
    for (int i = 0; i < kFlickFrames; ++i) {
        finger.ry() += kFlickSpeed * static_cast<int>(towards);
        move(finger);
        frame();
        eachFrame();
    }
    release(finger);
    // One frame has to follow the release before the page is asked whether it scrolls, since
    // `recorded` throws if the last input has no frame.
    do {
        frame();
        eachFrame();
    } while (isScrolling());
}

void Phone::flingToEnd(const Action& eachFrame)
{
    // The spare point keeps a rounded position from causing flings without end. A page that
    // already fits is not flung at all.
    while (page().bottom() > stage().size().height() + 1)
        fling(Towards::End, eachFrame);
}

void Phone::record()
{
    frames_.clear();
    unframed_ = 0;
    recordedSince_ = clock_.now();
}

Samples Phone::recorded()
{
    // At 60 frames a second, 120 samples must match 2 s on the clock. `recordedSince_` is not
    // moved on here, so another stretch needs its own `record`.
    const Duration inFrames = clock_.frameLength() * std::ssize(frames_);
    if (clock_.now() - recordedSince_ != inFrames)
        throw DriveError("some of the app's time passed outside the timed frames");
    if (unframed_ > 0)
        throw DriveError("the last input was not followed by a frame");
    return std::exchange(frames_, {});
}

} // namespace kob::bench
