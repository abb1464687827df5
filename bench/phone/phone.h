#pragma once

#include "drive/driver.h"

namespace kob::bench {

/// Has Qt draw what has changed in a window, exactly as the platform's update request would.
void drawFrame(QWindow& window);

/// The real app on a screen of 1125 × 2436 pixels, past its intro. A frame is drawn only when asked for,
/// so that it can be timed.
class Phone : public Driver {
public:
    static constexpr int kPixelsPerPoint = 3;

    /// The data folder has to hold a login.
    explicit Phone(Settings settings);

    [[nodiscard]] Sync& sync() { return app_.sync(); }
    [[nodiscard]] Page& page() const { return scene()->attivita().slider().page(); }
    [[nodiscard]] bool isScrolling() const { return !scene()->attivita().slider().isAtRest(); }

    void draw() { drawFrame(stage().window()); }
    /// All that the app does for one frame: its timers, its motion, and the drawing.
    void frame();
    /// Taps a name, and draws the screen once it has come to rest.
    void open(const QString& name);
    void goBack();
    /// Handles events until no transfer is under way. Returns the milliseconds for which the app's thread
    /// was busy: the time spent waiting for the server is left out.
    double finishTransfers();

    enum class Towards { End = -1, Start = 1 };

    /// Flicks the page and lets it glide until it stops. `eachFrame` has to call `frame`.
    void fling(Towards towards, const Action& eachFrame);

private:
    App& app_ = launch();
};

} // namespace kob::bench
