/*
 * Turns the stages of a touch into an on/off state and, when the finger lifts inside the control,
 * a run of `funct`. Changes of state go through `setPressed`, which calls the virtual
 * `showPressedLook` only when the value differs, so repeated moves inside the frame do not restart
 * the fade.
 */
#include "widgets/control.h"

#include "widgets/page.h"

namespace kob {
namespace {

constexpr Timing kFadeToPressed{200ms, Easing::OutQuad};
constexpr Timing kFadeToReleased{200ms, Easing::InQuad};

} // namespace

bool Control::scrollsPage() const
{
    return ancestor<Page>() != nullptr;
}

void Control::press(const Touch&)
{
    setOn();
}

void Control::move(const Touch& touch)
{
    setPressed(screenFrame().contains(touch.at));
}

void Control::release(const Touch& touch)
{
    // The state goes off first, so `funct` already finds the control released.
    setOff();
    if (isShown() && screenFrame().contains(touch.at))
        run(funct);
}

void Control::letGo()
{
    setOff();
}

void Control::fadeWhenPressed(DisplayObject& layer, double released, double pressed)
{
    // Only the layer's address is kept, so the layer must live as long as the control can change
    // state.
    fade_ = {&layer, released, pressed};
    layer.cancelTransitions();
    layer.setAlpha(isOn_ ? pressed : released);
}

void Control::setPressed(bool pressed)
{
    if (std::exchange(isOn_, pressed) != pressed)
        showPressedLook();
}

void Control::showPressedLook()
{
    if (!fade_.layer)
        return;
    fade_.layer->cancelTransitions();
    if (isOn_)
        fade_.layer->transition({.alpha = fade_.pressed}, kFadeToPressed);
    else
        fade_.layer->transition({.alpha = fade_.released}, kFadeToReleased);
}

} // namespace kob
