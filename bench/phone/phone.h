#pragma once

#include "drive/driver.h"
#include "phone/stopwatch.h"

namespace kob::bench {

/// Has Qt draw what has changed in a window, exactly as the platform's update request would.
void drawFrame(QWindow& window);

/// Sleeps until the next frame is due at the device's rate in real time, as a screen's refresh would. A
/// frame that runs late pushes the next one back rather than letting frames crowd in after it.
class FramePacer {
public:
    explicit FramePacer(Duration frameLength);

    void awaitNextFrame();

private:
    std::chrono::steady_clock::duration period_;
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

/// The real app on a screen of 1125 × 2436 pixels, or 2304 × 3072 for a tablet. A frame is drawn only when
/// asked for, so that it can be timed.
///
/// Between `record` and `recorded`, every frame is timed: all that the app's thread does after the frame
/// before it, from the input and the server's answers to its timers, its motion and the drawing. The
/// frames come at the device's rate in real time, so that answers and work done elsewhere land among them
/// as they would on a phone; the time spent waiting for them is left out.
class Phone : public Driver {
public:
    static constexpr int kPixelsPerPoint = 3;

    enum class Start {
        /// Past its intro, on the home page: the data folder has to hold a login.
        AtHome,
        /// Not yet launched.
        Off,
    };

    explicit Phone(Settings settings, Start start = Start::AtHome);

    [[nodiscard]] Sync& sync() { return app().sync(); }
    [[nodiscard]] App& app();
    [[nodiscard]] Page& page() const { return scene()->attivita().slider().page(); }
    [[nodiscard]] bool isScrolling() const { return !scene()->attivita().slider().isAtRest(); }
    /// Whether a page moves, an answer or a decoding is awaited, or a file or a list let go is still in hand.
    [[nodiscard]] bool isBusy();

    // These step the clock without timing the frames, to reach the place of a measure.

    /// Taps a name, and draws the screen once it has come to rest.
    void open(const QString& name);
    void goBack();
    /// Handles events until no transfer, decoding or file is under way. Returns the milliseconds for which
    /// the app's thread was busy: the time spent waiting for the server is left out.
    double finishTransfers();
    /// Steps the clock, a frame at a time at the device's rate and with nothing drawn, until the files being
    /// written or downloaded are on the disk, the lists let go are freed and no work waits for the next
    /// frame. Returns the milliseconds for which the app's thread was busy.
    double finishWriting();

    // These are timed: their work falls into the next frame.

    /// Does work on the app's thread, such as the start of a read, as part of the next frame.
    template <class Work>
    void inNextFrame(Work&& work)
    {
        unframed_ += timed(work);
    }

    void launchTimed();
    void press(QPointF at)
    {
        inNextFrame([&] { Driver::press(at); });
    }
    void move(QPointF to)
    {
        inNextFrame([&] { Driver::move(to); });
    }
    void release(QPointF at)
    {
        inNextFrame([&] { Driver::release(at); });
    }
    void tap(QPointF at)
    {
        inNextFrame([&] { Driver::tap(at); });
    }
    using Driver::tap;
    void type(const QString& text)
    {
        inNextFrame([&] { Driver::type(text); });
    }
    void pressEnter()
    {
        inNextFrame([&] { Driver::pressEnter(); });
    }
    void pressBack()
    {
        inNextFrame([&] { Driver::pressBack(); });
    }

    void draw() { drawFrame(stage().window()); }
    /// One timed frame, when it is due.
    void frame();
    /// Timed frames until nothing moves or is awaited, and a few more for the work that lands after.
    void settle();

    enum class Towards { End = -1, Start = 1 };

    /// Flicks the page and lets it glide until it stops, in timed frames. `eachFrame` runs after each.
    void fling(
        Towards towards, const Action& eachFrame = [] {});

    /// Flings until the end of the page is in view.
    void flingToEnd(const Action& eachFrame = [] {});

    /// Begins a stretch of which every frame is timed.
    void record();
    /// The frames since `record`, in milliseconds. Throws if time passed but in timed frames.
    [[nodiscard]] Samples recorded();

private:
    App* launched_ = nullptr;
    SteppedClock& clock_;
    FramePacer pacer_;
    /// Of the app's thread, since the last frame.
    double unframed_ = 0;
    Samples frames_;
    Duration recordedSince_{};
};

} // namespace kob::bench
