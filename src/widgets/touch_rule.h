#pragma once

#include "widgets/control.h"

namespace kob {

/// What the touch rule needs of the view that scrolls the pages.
class Scroller : public Control {
public:
    using Control::Control;

    [[nodiscard]] virtual bool isAtRest() const = 0;
    /// Continues a drag that began on a control, from where the finger was at `fingerY`.
    virtual void takeOver(double fingerY) = 0;
};

/// The one rule by which every control gets its touches.
///
/// There is one touch owner at a time, and none while a page slides. A control inside a page takes a press
/// only while the page is at rest; otherwise the press just stops the page. Once the finger has moved
/// more than 10 points up or down, the touch passes to the scroller.
class TouchRule : public Owner {
public:
    /// 0 while a page slides, when all input is ignored; otherwise 1.
    enum class Level { Ignoring = 0, Accepting = 1 };

    explicit TouchRule(Stage& stage);

    void setScroller(Scroller& scroller) { scroller_ = scroller; }

    [[nodiscard]] Level levelT() const { return levelT_; }
    void setLevel(Level level);

    /// The control that owns the touch, or null. An owner that leaves the screen owns nothing.
    [[nodiscard]] Control* focusButton() const { return focusButton_.get(); }
    /// Makes a control the owner, pressed, on behalf of a key.
    void holdByKey(Control& control);
    /// Takes the touch from its owner, without any action.
    void drop();

private:
    bool begin(Control& control, const Touch& touch);
    void follow(Control& control, const Touch& touch);

    Stage& stage_;
    Weak<Scroller> scroller_;
    Level levelT_ = Level::Accepting;
    Weak<Control> focusButton_;
    /// None while a key holds the owner.
    std::optional<int> touchId_;
    double pressY_ = 0;
};

} // namespace kob
