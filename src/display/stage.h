#pragma once

#include "display/alerts.h"
#include "display/group.h"
#include "display/hidden_pictures.h"
#include "display/touch.h"
#include "platform/device.h"
#include "platform/worker.h"

class QImage;
class QWindow;

namespace kob {

class Artwork;
class QmlItems;
class StageWindow;

/// The screen of one device: the root of the display tree and the source of its input.
///
/// Changes to the tree reach the window together, after the event that made them, and only for what can
/// be seen. So what lies outside the screen costs no drawing, and an idle screen draws no frame.
class Stage {
public:
    /// Returns whether the target takes the touch. That counts only when it begins: the rest of a touch
    /// goes to whoever took it, wherever the finger moves.
    using TouchHandler = std::function<bool(DisplayObject& target, const Touch& touch)>;

    /// Chooses how Qt draws. Call it before the application object is made.
    static void prepareProcess();

    /// Throws StartupError if there is no display. Photos and downloaded pictures are decoded on `worker`,
    /// and the app's own artwork on threads of the stage's own.
    Stage(const Device& device, Clock& clock, Worker& worker);
    ~Stage();

    [[nodiscard]] const Device& device() const { return device_; }
    [[nodiscard]] Clock& clock() const { return clock_; }
    [[nodiscard]] Group& root() const { return *root_; }
    [[nodiscard]] Alerts& alerts() { return alerts_; }

    /// The content area in points, as the device is held now.
    [[nodiscard]] QSizeF size() const { return size_; }
    /// Turns the device between upright and sideways.
    void rotate();

    /// Opens the window. The content area keeps its proportions in it, on `background`.
    void show(const QString& title, const QColor& background);
    [[nodiscard]] QWindow& window() const;
    /// What the screen shows now.
    [[nodiscard]] QImage screenshot();
    /// Removes and destroys everything on the screen at once. Not for use inside an event.
    void clear();

    Signal<> resized;
    Signal<KeyPhase> backKey;
    Signal<> suspended;
    Signal<> resumed;
    /// Raised by `cancelTouches`: the release of a key that is down will not arrive either.
    Signal<> inputCancelled;

    /// A touch that begins is offered to the objects under it that take touches, topmost first.
    void setTouchHandler(const Owner& owner, TouchHandler handler);
    /// Sends the rest of a touch to another object.
    void setFocus(int touchId, DisplayObject& target);
    void dispatch(const Touch& touch);
    /// Ends every touch that is under way as cancelled.
    void cancelTouches();

    // For the classes of display/.

    [[nodiscard]] QmlItems& qml() const { return *qml_; }
    [[nodiscard]] Artwork& artwork() const { return *artwork_; }
    [[nodiscard]] Worker& worker() const { return worker_; }
    /// Decodes the app's own artwork, which always decodes and changes nothing but pixels: so whoever waits
    /// for the app's work between two frames need not wait for it, only whoever looks at the pixels.
    [[nodiscard]] Worker& artworkWorker() { return artworkWorker_; }
    [[nodiscard]] HiddenPictures& hiddenPictures() { return hiddenPictures_; }
    /// Lies above the root and holds ModalViews only.
    [[nodiscard]] Group& modalLayer() const { return *modalLayer_; }
    /// As drawn in the window, which need not be the device's own density.
    [[nodiscard]] double pixelsPerPoint() const;
    /// Without it Qt's software renderer draws, in which a video or camera item corrupts memory.
    [[nodiscard]] bool hasOpenGl() const;
    void dispatchBackKey(KeyPhase phase);
    void presentSoon();
    void destroyLater(std::unique_ptr<DisplayObject> object);

private:
    static constexpr int kArtworkThreads = 2;

    void present();
    void destroyRemoved();
    bool offer(const Weak<DisplayObject>& target, const Touch& touch);

    const Device device_;
    Clock& clock_;
    Worker& worker_;
    Worker artworkWorker_{kArtworkThreads};
    QSizeF size_;
    std::unique_ptr<QmlItems> qml_;
    std::unique_ptr<Artwork> artwork_;
    HiddenPictures hiddenPictures_;
    std::unique_ptr<StageWindow> window_;
    bool changed_ = false;
    bool presentPosted_ = false;
    Timer styleLoading_;

    std::unique_ptr<Group> screen_;
    Group* root_;
    Group* modalLayer_;
    Group::Children removed_;
    Alerts alerts_{*this};
    /// The modal view on which the back key went down.
    Weak<DisplayObject> backKeyTarget_;

    Lifetime touchHandlerLifetime_;
    TouchHandler touchHandler_;
    std::map<int, Weak<DisplayObject>> focusByTouch_;
};

} // namespace kob
