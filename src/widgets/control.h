#pragma once

#include "display/group.h"
#include "display/touch.h"

namespace kob {

/// Something to tap. It needs no wiring: the scene's TouchRule decides which control gets a touch, and
/// tells it through `press`, `move` and then either `release` or `letGo`.
class Control : public Group {
public:
    using Group::Group;

    /// Runs when a touch that began on the control ends inside it. A control without one still takes
    /// the touch, and so shields what lies beneath.
    Action funct;

    /// The pressed look.
    [[nodiscard]] bool isOn() const { return isOn_; }
    void setOn() { setPressed(true); }
    void setOff() { setPressed(false); }

    [[nodiscard]] bool takesTouches() const override { return true; }
    /// Whether a vertical drag that began here scrolls the page. It does for controls inside a page.
    [[nodiscard]] virtual bool scrollsPage() const;

    virtual void press(const Touch& touch);
    virtual void move(const Touch& touch);
    virtual void release(const Touch& touch);
    /// The touch has been cancelled or taken away.
    virtual void letGo();

protected:
    /// Makes the pressed look a fade of one layer between two alphas.
    void fadeWhenPressed(DisplayObject& layer, double released = 0, double pressed = 1);

private:
    struct Fade {
        DisplayObject* layer = nullptr;
        double released = 0;
        double pressed = 1;
    };

    void setPressed(bool pressed);
    /// Shows what `isOn` now says.
    virtual void showPressedLook();

    bool isOn_ = false;
    Fade fade_;
};

} // namespace kob
