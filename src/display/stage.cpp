#include "display/stage.h"

#include "display/artwork.h"
#include "display/modal_view.h"
#include "display/pictures.h"
#include "display/qml_items.h"
#include "display/stage_window.h"
#include "platform/startup_error.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QOpenGLContext>

namespace kob {
namespace {

constexpr auto kNoDisplay = "minimal";
constexpr QSize kIconPixels{128, 128};

QSizeF sizeOnDisplay(const Device& device)
{
    if (QGuiApplication::platformName() == kNoDisplay)
        throw StartupError("there is no display to open a window on");
    return device.contentSize();
}

std::unique_ptr<StageWindow> makeWindow(Stage& stage)
{
    // Qt Quick would end the process on a display that has no OpenGL. The choice holds for the process, and
    // Qt complains whenever it is made again.
    [[maybe_unused]] static const bool chosen = [] {
        const auto* shared = QOpenGLContext::globalShareContext();
        if (!shared || !shared->isValid())
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    return std::make_unique<StageWindow>(stage);
}

} // namespace

void Stage::prepareProcess()
{
    // The app has one thread, and Qt's threaded loop crashes on software OpenGL.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt draws the glyphs of a text above 64 pixels as outlines, anew in every frame. At three pixels a
    // point that is any title of 22 points or more, and a frame with a few of them took milliseconds more.
    if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", "128");
    // The web engine, which is loaded much later, draws with a context of its own.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Qt aborts if none of its platforms starts. With one that always does, the stage can say what is wrong.
    const QString usual = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "wayland;xcb" : "xcb";
    qputenv("QT_QPA_PLATFORM", (qEnvironmentVariable("QT_QPA_PLATFORM", usual) + ';' + kNoDisplay).toUtf8());
    QLoggingCategory::setFilterRules("qt.qpa.plugin=false\nqt.qpa.xcb=false\nqt.webenginecontext.info=false");
}

Stage::Stage(const Device& device, Clock& clock, Worker& worker)
    : device_(device),
      clock_(clock),
      worker_(worker),
      size_(sizeOnDisplay(device)),
      qml_(std::make_unique<QmlItems>()),
      artwork_(std::make_unique<Artwork>(device_)),
      window_(makeWindow(*this)),
      screen_(std::make_unique<Group>(*this)),
      root_(&screen_->add<Group>()),
      modalLayer_(&screen_->add<Group>())
{
    screen_->item().setParentItem(&window_->surface());
    // A frame that Qt starts by itself must not show a new text at the old place.
    QObject::connect(window_.get(), &QQuickWindow::afterAnimating, window_.get(), [this] { present(); });
    // One style a frame, from the first: loading one takes a good part of a millisecond, and the home page
    // alone shows a dozen, all in the frame that makes it.
    styleLoading_ = clock_.everyFrame(*screen_, [this] {
        if (!qml_->loadNextStyle())
            styleLoading_.cancel();
    });
}

Stage::~Stage()
{
    clear();
}

void Stage::rotate()
{
    size_.transpose();
    window_->turn();
    resized();
    presentSoon();
}

void Stage::show(const QString& title, const QColor& background)
{
    window_->setTitle(title);
    // Given a file name, QIcon would load every image plugin.
    window_->setIcon(QPixmap::fromImage(artwork_->decode("window_icon.png", kIconPixels, Fit::Stretch, 1)));
    window_->setColor(background);
    window_->open();
}

QWindow& Stage::window() const
{
    return *window_;
}

QImage Stage::screenshot()
{
    present();
    return window_->grabWindow();
}

void Stage::clear()
{
    root_->removeChildren();
    modalLayer_->removeChildren();
    destroyRemoved();
}

void Stage::setTouchHandler(const Owner& owner, TouchHandler handler)
{
    touchHandlerLifetime_ = owner.lifetime();
    touchHandler_ = std::move(handler);
}

void Stage::setFocus(int touchId, DisplayObject& target)
{
    focusByTouch_[touchId] = target;
}

void Stage::dispatch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Moved) {
        offer(Weak(focusByTouch_[touch.id]), touch);
        return;
    }

    // A touch that begins again under the same id has lost its release.
    const bool begins = touch.phase == Touch::Phase::Began;
    if (const auto ended = focusByTouch_.extract(touch.id))
        offer(ended.mapped(), {begins ? Touch::Phase::Cancelled : touch.phase, touch.at, touch.id});
    if (!begins || !modalLayer_->children().empty())
        return;

    std::vector<Weak<DisplayObject>> targets;
    static_cast<DisplayObject*>(root_)->collectTouchTargets(touch.at, targets);
    const auto taker =
        std::ranges::find_if(targets, [&](const auto& target) { return offer(target, touch); });
    if (taker != targets.end())
        focusByTouch_[touch.id] = *taker;
}

void Stage::cancelTouches()
{
    while (!focusByTouch_.empty())
        dispatch({.phase = Touch::Phase::Cancelled, .id = focusByTouch_.begin()->first});
    inputCancelled();
}

bool Stage::offer(const Weak<DisplayObject>& target, const Touch& touch)
{
    return target && touchHandlerLifetime_ && touchHandler_(*target, touch);
}

double Stage::pixelsPerPoint() const
{
    return window_->effectiveDevicePixelRatio() * window_->surface().scale();
}

bool Stage::hasOpenGl() const
{
    return window_->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}

void Stage::dispatchBackKey(KeyPhase phase)
{
    if (modalLayer_->children().empty())
        backKey(phase);
    else if (phase == KeyPhase::Down)
        backKeyTarget_ = *modalLayer_->children().back();
    else if (DisplayObject* view = std::exchange(backKeyTarget_, {}).get())
        static_cast<ModalView*>(view)->dismiss();
}

void Stage::presentSoon()
{
    changed_ = true;
    if (std::exchange(presentPosted_, true))
        return;
    const auto afterTheEvent = [this] {
        destroyRemoved();
        presentPosted_ = false;
        present();
    };
    QMetaObject::invokeMethod(window_.get(), afterTheEvent, Qt::QueuedConnection);
}

void Stage::destroyLater(std::unique_ptr<DisplayObject> object)
{
    removed_.push_back(std::move(object));
    presentSoon();
}

void Stage::present()
{
    if (std::exchange(changed_, false))
        screen_->present({QPointF(), size_});
}

void Stage::destroyRemoved()
{
    // A destructor may remove further objects.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

} // namespace kob
