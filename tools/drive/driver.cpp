/*
 * Plays a user's hand on a device without a screen, and keeps two kinds of time apart. The app's
 * clock moves on when `step` advances it by a frame; before that, `step` waits in real time, up to
 * a limit, for new transfers and then for background work, so that their results are in before the
 * frame. Input goes to the window as Qt events, with pending events handled before and after.
 * Tapping by name builds on all of this: it lets the page settle, finds the item, drags it into
 * reach and taps its centre.
 */
#include "drive/driver.h"

#include "display/pictures.h"
#include "display/text_field.h"
#include "state/settling.h"
#include "widgets/number_wheel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <iostream>

namespace kob {
namespace {

// These three count real time on a QTimer; kLongestMotion counts the app's own clock, which stands
// still while they run.
constexpr auto kTransferPatience = 2s;
constexpr auto kWorkPatience = 2s;
constexpr auto kDiskPatience = 30s;
constexpr auto kLongestMotion = 10s;
constexpr int kDragFrames = 20;
constexpr int kMostScrolls = 1000;

/// Nobody looks at the frames between two screenshots, so they are not drawn.
class FrameSkipper final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

/// Tells whoever runs the script that a step went on before the app was done, as a step of a real user would.
void sayGivenUp(const QString& what, std::chrono::seconds patience)
{
    std::cerr << "drive: " << what.toStdString() << " after " << patience.count() << " s; going on\n";
}

/// A number on the hidden part of a wheel, which no finger can reach.
bool isTurnedAway(const ScreenItem& item)
{
    const auto* wheel = item.object->ancestor<NumberWheel>();
    return wheel && !wheel->screenFrame().contains(item.frame.center());
}

} // namespace

void Driver::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::prepareProcess(double pixelsPerPoint)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(pixelsPerPoint));
    Stage::prepareProcess();
}

Driver::Driver(const Settings& settings)
    : clock_(settings.device.frameRate()),
      context_(settings, clock_, pictureDecodes),
      stage_(settings.device, clock_, context_.worker)
{
    context_.host.hostMessage.connect(*this,
                                      [this](const HostMessage& sent) { system_.outbound.push_back(sent); });
    stage_.window().installEventFilter(new FrameSkipper(&stage_.window()));
    stage_.show(app_name, app_color);
    processEvents();
}

Driver::~Driver()
{
    // Empties the stage while the app, the system and the context still exist; the members are
    // destroyed only after this body.
    stage_.clear();
}

void Driver::wait(Duration time)
{
    // The last frame may pass `end`, and a time of zero takes no step at all; transfers begun by
    // the last frame are awaited below either way.
    for (const Duration end = clock_.now() + time; clock_.now() < end;)
        step();
    awaitNewTransfers();
}

void Driver::comeToRest()
{
    const auto isMoving = [this] {
        const MenuScene* menu = scene();
        return menu && (menu->isSliding() || !menu->attivita().slider().isAtRest());
    };
    for (const Duration end = clock_.now() + kLongestMotion; isMoving(); step())
        if (clock_.now() > end)
            throw DriveError("the page does not come to rest");
}

void Driver::step()
{
    // Transfers come first, since their answers may give the worker something to decode.
    awaitNewTransfers();
    awaitWork(Awaited::State);
    clock_.step();
    processEvents();
}

void Driver::awaitNewTransfers()
{
    const Network& network = context_.network;
    // The end of one transfer may begin others.
    for (auto begun = network.underWay(); !begun.empty() && begun.back() > lastAwaitedTransfer_;
         begun = network.underWay()) {
        // With 3 as the last number and 2 and 5 under way, this awaits 4 to 5 and leaves 2 alone,
        // which has had its time already.
        const quint64 first = std::exchange(lastAwaitedTransfer_, begun.back()) + 1;
        const auto isAwaited = [&](quint64 number) {
            return number >= first && number <= lastAwaitedTransfer_;
        };
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(kTransferPatience);
        // Blocks until an event comes; the timer's own timeout is one, so the loop does not sleep
        // past its patience.
        while (patience.isActive() && std::ranges::any_of(network.underWay(), isAwaited))
            processEvents(QEventLoop::WaitForMoreEvents);
        if (const auto left = std::ranges::count_if(network.underWay(), isAwaited); left > 0)
            sayGivenUp(QString("%1 requests are still under way").arg(left), kTransferPatience);
    }
}

void Driver::awaitWork(Awaited awaited)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(kWorkPatience);
    const auto isWorking = [this, awaited] {
        const Settling left = Settling::of(context_);
        return left.decoding || left.writing || (awaited == Awaited::StateAndPixels && isDecodingArtwork());
    };
    while (patience.isActive() && isWorking())
        processEvents(QEventLoop::WaitForMoreEvents);
    // Asked again, because the loop also ends when the time is up.
    if (isWorking()) {
        const Settling left = Settling::of(context_);
        sayGivenUp(QString("the app is still %1")
                       .arg(left.writing    ? "writing to the disk"
                            : left.decoding ? "decoding answers or pictures"
                                            : "decoding its artwork"),
                   kWorkPatience);
    }
}

void Driver::awaitDisk() const
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(kDiskPatience);
    while (patience.isActive() && context_.disk.underWay() > 0)
        processEvents(QEventLoop::WaitForMoreEvents);
    if (context_.disk.underWay() > 0)
        sayGivenUp(QString("%1 files are still on their way to the disk").arg(context_.disk.underWay()),
                   kDiskPatience);
}

QImage Driver::screenshot()
{
    // The changes of the last event reach the screen, and start the decoding of what came into view.
    processEvents();
    awaitWork(Awaited::StateAndPixels);
    // Artwork seen for the first time starts its decoding as it is drawn, so a drawing that started some is
    // drawn again once they are done: at most a few times, since a box may ask again at another size.
    QImage shot = stage_.screenshot();
    // Each pass waits and draws anew, so there are four drawings at most.
    for (int redrawn = 0; redrawn < 3 && (context_.worker.underWay() > 0 || isDecodingArtwork()); ++redrawn) {
        awaitWork(Awaited::StateAndPixels);
        shot = stage_.screenshot();
    }
    return shot;
}

void Driver::tap(QPointF at)
{
    press(at);
    release(at);
}

void Driver::tap(const QString& name, int ordinal)
{
    // The item is looked up afresh in each pass, since scrolling moves the rows and may create new
    // ones.
    for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
        comeToRest();
        // A long list makes its rows only as they come near the screen, as a person scrolls towards them.
        if (!has(name, ordinal) && canScrollDown()) {
            scrollBy(-stage_.size().height() / 2);
            continue;
        }
        ScreenItem item = find(name, ordinal);
        // Numbers hidden on a wheel are passed over for the next item of the same name; `find`
        // throws when none is left.
        for (int next = ordinal + 1; isTurnedAway(item); ++next)
            item = find(name, next);
        const double distance = distanceToReach(item);
        if (distance == 0 || stage_.alerts().current())
            return tap(item.frame.center());
        scrollBy(distance);
    }
    throw DriveError('"' + name + "\" cannot be dragged into view");
}

double Driver::distanceToReach(const ScreenItem& item) const
{
    const Page* page = item.object->ancestor<Page>();
    const PageHeader* header = item.object->ancestor<PageHeader>();
    if (!page || (header && header->min_h))
        return 0;
    const double top = page->scene().barHeight() + (page->intest ? page->intest->min_h.value_or(0) : 0);
    const double bottom = stage_.size().height();
    const double y = item.frame.center().y();
    if (y > top && y < bottom - 1)
        return 0;
    // Aims the item at the middle of the visible part, but not past the page's ends. With top 100,
    // bottom 800, the item at 1000 and a page from 0 to 1200, the middle asks for -550 and the
    // page's end allows -400, which brings the item to 600.
    return std::clamp((top + bottom) / 2 - y, bottom - page->bottom(), -page->top());
}

void Driver::scrollBy(double distance)
{
    // Along the left edge, where there are few controls, and ending still, so that the page does not glide.
    constexpr double kEdge = 2;
    // The page takes a finger over only beyond ten points, so eleven are spent on handing it over,
    // and the second stretch then moves the page by the distance asked for.
    constexpr double kStart = 11;
    constexpr int kStillFrames = 3;
    const double top = scene()->barHeight() + kEdge;
    const double bottom = stage_.size().height() - kEdge;
    // The longest pull that keeps the finger on the screen: with a height of 800 and a bar of 60,
    // 798 - 62 - 11 = 725. A longer distance is cut, and `tap` goes on in its next pass.
    const double reach = bottom - top - kStart;

    QPointF finger(kEdge, distance > 0 ? top : bottom);
    press(finger);
    for (const double stretch : {std::copysign(kStart, distance), std::clamp(distance, -reach, reach)}) {
        finger.ry() += stretch;
        move(finger);
        step();
    }
    wait(kStillFrames * clock_.frameLength());
    release(finger);
}

void Driver::drag(QPointF from, QPointF to)
{
    press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // There is no pause before the release, unlike in `scrollBy`, so the page may glide on.
        move(from + (to - from) * frame / kDragFrames);
        step();
    }
    release(to);
}

void Driver::type(const QString& text)
{
    // Sought from the top, where the field being edited lies: the pages beneath may hold thousands of rows.
    if (!findTopmost<TextField>(stage_.root()) || !stage_.window().focusObject())
        throw DriveError("no field is being edited");
    // Selects everything, so that the commit below replaces the old content instead of adding to
    // it.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        return pressKey(Qt::Key_Backspace);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(stage_.window().focusObject(), &commit);
    processEvents();
}

void Driver::answer(const QString& button)
{
    const Alert* alert = stage_.alerts().current();
    if (!alert || !alert->buttons.contains(button))
        throw DriveError(alert ? "the alert has no button \"" + button + '"' : "no alert is open");
    stage_.alerts().answer(button);
    processEvents();
}

void Driver::photo(const QString& path)
{
    // Set before the check, so a path without a picture also drops the photo chosen earlier.
    system_.nextPhoto = pictureAsJpeg(path);
    if (!system_.nextPhoto)
        throw DriveError(path + " holds no picture");
}

void Driver::rotate()
{
    pressKey(Qt::Key_R, Qt::ControlModifier);
}

bool Driver::has(const QString& name, int ordinal) const
{
    return std::ranges::count(screen(), name, &ScreenItem::name) >= ordinal;
}

bool Driver::canScrollDown() const
{
    const MenuScene* menu = scene();
    // The one point of slack keeps a page that ends at the screen's edge from counting as
    // scrollable.
    return menu && menu->attivita().slider().page().bottom() > stage_.size().height() + 1;
}

ScreenItem Driver::find(const QString& name, int ordinal) const
{
    int found = 0;
    for (const ScreenItem& item : screen())
        if (item.name == name && ++found == ordinal)
            return item;
    throw DriveError(
        QString("the screen has %1 of \"%2\"").arg(found ? QString("only %1").arg(found) : "none", name));
}

void Driver::shot(const QString& path)
{
    if (!screenshot().save(path, "PNG"))
        throw DriveError("cannot write " + path);
}

void Driver::sendMouse(QEvent::Type type, QPointF at)
{
    // Qt names the button that changed apart from those still held: a move changes none but holds
    // the left, a release changes the left and holds none.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, stage_.window().mapToGlobal(at), changed, held, Qt::NoModifier);
    send(event);
}

void Driver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        send(event);
    }
}

void Driver::send(QEvent& event)
{
    // The input must meet a window that has handled what came before.
    processEvents();
    QCoreApplication::sendEvent(&stage_.window(), &event);
    processEvents();
}

} // namespace kob
