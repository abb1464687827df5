#pragma once

#include "app/app.h"
#include "drive/screen_items.h"
#include "drive/scripted_system.h"
#include "platform/stepped_clock.h"

#include <QEvent>
#include <QEventLoop>

#include <stdexcept>

namespace kob {

/// Something that a script asks for cannot be done.
class DriveError : public std::runtime_error {
public:
    explicit DriveError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// A device without a screen and a user's hand for it. Files, SQLite and the network are real, and input
/// goes through the window's own events; time passes only in `wait`, `drag` and the tap by name.
class Driver : public Owner {
public:
    /// Chooses drawing off screen. Call it before the application object is made.
    static void prepareProcess(double pixelsPerPoint);
    /// Handles the pending events, and the deletions that Qt puts off until control returns to an event loop.
    static void processEvents(QEventLoop::ProcessEventsFlags flags = {});

    /// The device, with nothing on its screen yet. Throws StartupError.
    explicit Driver(const Settings& settings);
    ~Driver();

    /// Starts the real app.
    App& launch() { return app_.emplace(context_, stage_, system_); }

    [[nodiscard]] Context& context() { return context_; }
    [[nodiscard]] Stage& stage() { return stage_; }
    [[nodiscard]] ScriptedSystem& system() { return system_; }
    /// Null while the app shows no menu scene.
    [[nodiscard]] MenuScene* scene() const { return findObject<MenuScene>(stage_.root()); }

    /// Steps the clock frame by frame. Before each frame, every new transfer gets up to 2 s to end, and the
    /// work on the worker and the disk as long again. A wait that gives up says so on the standard error.
    void wait(Duration time);
    /// Lets every file on its way to the disk take its name, so that a later run finds what this one kept.
    /// Gives up, and says so, after 30 s.
    void awaitDisk() const;
    /// Waits until no page slides, glides or bounces.
    void comeToRest();

    void press(QPointF at) { sendMouse(QEvent::MouseButtonPress, at); }
    void move(QPointF to) { sendMouse(QEvent::MouseMove, to); }
    void release(QPointF at) { sendMouse(QEvent::MouseButtonRelease, at); }
    void tap(QPointF at);
    /// Taps the `ordinal`-th item from the top with this text or picture name, after dragging it into view.
    void tap(const QString& name, int ordinal = 1);
    void drag(QPointF from, QPointF to);

    /// Replaces the content of the field being edited.
    void type(const QString& text);
    void pressEnter() { pressKey(Qt::Key_Return); }
    void pressBack() { pressKey(Qt::Key_Escape); }
    void answer(const QString& button);
    /// The picture that the next request to the camera or the library gets.
    void photo(const QString& path);

    void rotate();
    void suspend() const { stage_.suspended(); }
    void resume() const { stage_.resumed(); }

    [[nodiscard]] std::vector<ScreenItem> screen() const { return screenItems(stage_); }
    [[nodiscard]] ScreenItem find(const QString& name, int ordinal = 1) const;
    /// What the screen shows once the pictures that it is decoding are ready.
    [[nodiscard]] QImage screenshot();
    [[nodiscard]] bool has(const QString& name, int ordinal) const;
    /// Whether the page in front goes on below the screen.
    [[nodiscard]] bool canScrollDown() const;
    void shot(const QString& path);
    /// Whether the app's own artwork is being decoded. That changes only the pixels, so a step does not wait
    /// for it; a screenshot does.
    [[nodiscard]] bool isDecodingArtwork() { return stage_.artworkWorker().underWay() > 0; }

private:
    /// What a wait for the app's work waits for.
    enum class Awaited { State, StateAndPixels };

    void step();
    void awaitNewTransfers();
    /// Lets the worker's tasks end, so that what the app shows next is complete, and the files on their way
    /// to the disk take their names, so that a restart finds the lists that the app had cached.
    void awaitWork(Awaited awaited);
    /// How far the page has to move for the item to be within reach; 0 if it is.
    [[nodiscard]] double distanceToReach(const ScreenItem& item) const;
    void scrollBy(double distance);
    void sendMouse(QEvent::Type type, QPointF at);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void send(QEvent& event);

    SteppedClock clock_;
    Context context_;
    Stage stage_;
    ScriptedSystem system_{clock_};
    std::optional<App> app_;
    quint64 lastAwaitedTransfer_ = 0;
};

} // namespace kob
