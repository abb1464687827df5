/*
 * Turns what the desktop window receives into touches, back keys, rotations and suspensions of the
 * stage, and fits the content area into whatever size the window has. Mouse and finger events
 * arrive at one surface item whose own coordinates are points, so Qt has already undone its scale
 * and offset when a position is passed on. Keys are caught at the window, before Qt Quick hands
 * them to the focused item. A resize or a turn runs the letterboxing again, which reads the
 * stage's current size.
 */
#include "display/stage_window.h"

#include "display/stage.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace kob {
namespace {

// Shares the stage's touch ids with the fingers, so it must be a number that no finger carries.
constexpr int kMouseId = -1;
/// The share of a small monitor that the window may take, leaving room for its frame.
constexpr double kLargestShare = 0.92;

/// Lies beneath every other item, and so gets the input that no native view wants.
class TouchSurface final : public QQuickItem {
public:
    TouchSurface(QQuickItem* parent, Stage& stage) : QQuickItem(parent), stage_(stage)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        // Without this Qt Quick would turn fingers into mouse events, all under one id.
        setAcceptTouchEvents(true);
        // The default origin is the centre, from which the scale would shift the corner that
        // `letterbox` places.
        setTransformOrigin(TopLeft);
        setClip(true);
    }

private:
    void mousePressEvent(QMouseEvent* event) override { send(Touch::Phase::Began, *event); }
    void mouseMoveEvent(QMouseEvent* event) override { send(Touch::Phase::Moved, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { send(Touch::Phase::Ended, *event); }
    // Qt delivers the second press of a double click as an ordinary press too, so sending this one
    // would begin the touch twice.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    // When another item takes the mouse, its release no longer comes here, and this ends the touch
    // instead.
    void mouseUngrabEvent() override { stage_.dispatch({.phase = Touch::Phase::Cancelled, .id = kMouseId}); }

    void touchEvent(QTouchEvent* event) override
    {
        if (event->type() == QEvent::TouchCancel)
            return stage_.cancelTouches();
        // An event lists the resting fingers along with the one that changed; those are skipped.
        for (const QEventPoint& point : event->points())
            if (point.state() != QEventPoint::Stationary)
                stage_.dispatch({phaseOf(point), point.position(), point.id()});
    }

    static Touch::Phase phaseOf(const QEventPoint& point)
    {
        if (point.state() == QEventPoint::Pressed)
            return Touch::Phase::Began;
        return point.state() == QEventPoint::Released ? Touch::Phase::Ended : Touch::Phase::Moved;
    }

    void send(Touch::Phase phase, const QMouseEvent& event)
    {
        stage_.dispatch({phase, event.position(), kMouseId});
    }

    Stage& stage_;
};

QSize wholePoints(QSizeF size)
{
    // Rounds up so that no content is cut off: 320.5 by 480 points need a window of 321 by 480.
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

} // namespace

StageWindow::StageWindow(Stage& stage) : stage_(stage), surface_(new TouchSurface(contentItem(), stage))
{
    resize(wholePoints(stage_.size()));
    surface_->setSize(stage_.size());
    // Maximising lands here too. Comparing with the last value lets through just the changes into
    // and out of minimised, so `suspended` and `resumed` alternate.
    connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        const bool minimised = state == Qt::WindowMinimized;
        if (std::exchange(minimised_, minimised) != minimised)
            minimised ? stage_.suspended() : stage_.resumed();
    });
}

void StageWindow::open()
{
    const QSize room = screen()->availableSize() * kLargestShare;
    // Shrinks but never enlarges: 400 by 800 with room for 1257 by 707 becomes 353 by 707.
    if (QGuiApplication::platformName() != "offscreen" && size().boundedTo(room) != size())
        resize(size().scaled(room, Qt::KeepAspectRatio));
    show();
    requestActivate();
}

void StageWindow::turn()
{
    resize(size().transposed());
    // A square window keeps its size when transposed and so gets no resize event, yet its content
    // has turned.
    letterbox();
}

bool StageWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        letterbox();
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return (isKey && handleKey(static_cast<QKeyEvent&>(*event))) || QQuickWindow::event(event);
}

bool StageWindow::handleKey(const QKeyEvent& key)
{
    const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
    const bool isTurn = key.keyCombination() == (Qt::CTRL | Qt::Key_R);
    const KeyPhase phase = key.type() == QEvent::KeyPress ? KeyPhase::Down : KeyPhase::Up;
    if (isBack && !key.isAutoRepeat())
        stage_.dispatchBackKey(phase);
    if (isTurn && !key.isAutoRepeat() && phase == KeyPhase::Down)
        stage_.rotate();
    // Auto-repeats count as handled as well, so a held Escape does not reach the focused item.
    return isBack || isTurn;
}

void StageWindow::letterbox()
{
    const QSizeF content = stage_.size();
    // The tighter side decides: content of 400 by 800 in a window of 1000 by 1200 gets min(2.5,
    // 1.5) = 1.5, which leaves 400 spare and puts the surface at x = 200.
    const double scale = std::min(width() / content.width(), height() / content.height());
    const QSizeF spare = QSizeF(size()) - content * scale;
    surface_->setSize(content);
    surface_->setScale(scale);
    surface_->setPosition({std::floor(spare.width() / 2), std::floor(spare.height() / 2)});
    stage_.presentSoon();
}

} // namespace kob
