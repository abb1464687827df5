/*
 * Routes the touches of a stage to one owner at a time. A beginning touch picks the owner, and
 * later events count only if they come from that control and that touch. Ownership ends with a
 * release, a drop or a handover to the scroller.
 */
#include "widgets/touch_rule.h"

#include "display/stage.h"
#include "widgets/page.h"

namespace kob {
namespace {

constexpr double kDragDistance = 10;

} // namespace

TouchRule::TouchRule(Stage& stage) : stage_(stage)
{
    stage.inputCancelled.connect(*this, [this] { drop(); });
    stage.setTouchHandler(*this, [this](DisplayObject& target, const Touch& touch) {
        auto* control = dynamic_cast<Control*>(&target);
        if (control && touch.phase == Touch::Phase::Began)
            return begin(*control, touch);
        if (control && control == focusButton() && touch.id == touchId_)
            follow(*control, touch);
        return false;
    });
}

void TouchRule::setLevel(Level level)
{
    levelT_ = level;
    // Its release would be ignored, and it would own the touch for ever.
    if (level == Level::Ignoring)
        drop();
}

void TouchRule::holdByKey(Control& control)
{
    drop();
    focusButton_ = control;
    // With no id stored, no touch can move or release what a key holds.
    touchId_.reset();
    control.setOn();
}

void TouchRule::drop()
{
    // The owner is cleared before it is told, so code called from letGo finds the touch free.
    if (Control* owner = std::exchange(focusButton_, {}).get())
        owner->letGo();
}

bool TouchRule::begin(Control& control, const Touch& touch)
{
    if (levelT_ != Level::Accepting || focusButton_)
        return false;
    if (control.ancestor<Page>() && scroller_ && !scroller_->isAtRest())
        return false;
    focusButton_ = control;
    touchId_ = touch.id;
    pressY_ = touch.at.y();
    control.press(touch);
    return true;
}

void TouchRule::follow(Control& control, const Touch& touch)
{
    if (touch.phase == Touch::Phase::Cancelled) {
        drop();
    } else if (touch.phase == Touch::Phase::Ended) {
        focusButton_ = {};
        control.release(touch);
    } else if (scroller_ && control.scrollsPage() && std::abs(touch.at.y() - pressY_) > kDragDistance) {
        // A press at 300 is handed over at 289, but not at 290.
        drop();
        focusButton_ = Weak<Control>(*scroller_);
        stage_.setFocus(touch.id, *scroller_);
        scroller_->takeOver(touch.at.y());
    } else {
        control.move(touch);
    }
}

} // namespace kob
