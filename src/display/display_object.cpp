/*
 * Keeps an object's place, scale, rotation and opacity apart from the Qt item that draws it. The
 * setters store a value, mark the item as out of date and ask the stage for a frame; present then
 * copies the pose to the item if the object is in view. Changes of origin or scale also go to the
 * parent, since they change the frame that it sees. removeSelf ends the callbacks and hands the
 * object to the stage for later destruction.
 */
#include "display/display_object.h"

#include "display/stage.h"

#include <QQuickItem>

#include <cmath>

namespace kob {
namespace {

QRectF scaledAbout(const QRectF& rect, QPointF pivot, double factor)
{
    return {pivot + (rect.topLeft() - pivot) * factor, rect.size() * factor};
}

} // namespace

// itemVisible_ reads item_, since the parameter has been moved from, and so item_ must be declared
// before it.
DisplayObject::DisplayObject(Stage& stage, std::unique_ptr<QQuickItem> item)
    : stage_(stage), item_(std::move(item)), itemVisible_(item_->isVisible())
{}

// Defined here, where QQuickItem is complete, as unique_ptr needs to delete it.
DisplayObject::~DisplayObject() = default;

Clock& DisplayObject::clock() const
{
    return stage_.clock();
}

void DisplayObject::removeSelf()
{
    if (!parent_)
        return;
    endCallbacks();
    setItemVisible(false);
    // Not destroyed at once, because the call may come from the object's own callback, as when an
    // AlertView is answered.
    stage_.destroyLater(parent_->take(*this));
}

void DisplayObject::toFront()
{
    // A new place in the order costs a frame, even if it is the old one.
    if (Group* group = parent_; group && group->children().back().get() != this)
        group->adopt(group->take(*this));
}

QRectF DisplayObject::screenFrame() const
{
    QRectF rect = frame();
    for (const DisplayObject* group = parent_; group; group = group->parent_)
        rect = group->mapToParent(rect);
    return rect;
}

DisplayObject& DisplayObject::setOrigin(QPointF origin)
{
    // QPointF compares fuzzily, so its own operator could drop a very small step.
    if (origin_.x() != origin.x() || origin_.y() != origin.y()) {
        origin_ = origin;
        boundsChanged();
    }
    return *this;
}

DisplayObject& DisplayObject::setAlpha(double alpha)
{
    if (std::exchange(alpha_, alpha) != alpha)
        poseChanged();
    return *this;
}

DisplayObject& DisplayObject::setScale(double scale)
{
    if (std::exchange(scale_, scale) != scale)
        boundsChanged();
    return *this;
}

DisplayObject& DisplayObject::setRotation(double degrees)
{
    if (std::exchange(rotation_, degrees) != degrees)
        poseChanged();
    return *this;
}

Timer DisplayObject::transition(const Pose& target, const Timing& timing, Action onComplete)
{
    if (!lifetime())
        return {};
    auto step = [this, target, start = std::optional<Pose>()](double progress) mutable {
        // Taken at the first step rather than at the call, so a transition starts from wherever
        // the object is by then.
        if (!start)
            start = {x(), y(), alpha_, scale_, rotation_};
        // A field that target leaves empty keeps its present value, so another transition may
        // change it meanwhile. A target of y -40 from 0 gives -20 at half progress.
        const auto now = [&](std::optional<double> Pose::*property, double present) {
            const auto &from = *start.*property, &to = target.*property;
            return from && to ? std::lerp(*from, *to, progress) : present;
        };
        setOrigin({now(&Pose::x, x()), now(&Pose::y, y())});
        setAlpha(now(&Pose::alpha, alpha_));
        setScale(now(&Pose::scale, scale_));
        setRotation(now(&Pose::rotation, rotation_));
    };
    return tween(clock(), transitions_, timing, std::move(step), std::move(onComplete));
}

void DisplayObject::boundsChanged()
{
    if (parent_)
        parent_->childFrameChanged(*this);
    poseChanged();
}

void DisplayObject::poseChanged()
{
    itemPosed_ = false;
    stage_.presentSoon();
}

void DisplayObject::attachItem()
{
    if (parent_ && !item_->parentItem()) {
        item_->setParentItem(&parent_->item());
        parent_->attachItem();
    }
}

QRectF DisplayObject::mapToParent(const QRectF& rect) const
{
    return (scale_ == 1 ? rect : scaledAbout(rect, bounds().center(), scale_)).translated(origin_);
}

QRectF DisplayObject::mapFromParent(const QRectF& rect) const
{
    const QRectF moved = rect.translated(-origin_);
    return scale_ == 1 ? moved : scaledAbout(moved, bounds().center(), 1 / scale_);
}

void DisplayObject::present(const QRectF& view)
{
    const bool visible = isShown() && frame().intersects(view);
    setItemVisible(visible);
    // itemPosed_ is left as it is out of view, so what changed there is applied when the object
    // comes back.
    if (!visible)
        return;
    // Only the few objects that have changed are looked up among the items, which lie elsewhere in memory.
    if (!std::exchange(itemPosed_, true)) {
        attachItem();
        // On whole pixels: a page that slides or scrolls then draws its texts with the glyphs that it drew
        // before, where each new fraction of a pixel would have the font render them all anew.
        const double pixels = stage_.pixelsPerPoint();
        // At 3 pixels per point 10.4 becomes 31.2, then 31, and is set as about 10.33. origin_
        // keeps 10.4.
        item_->setPosition(QPointF(std::round(origin_.x() * pixels), std::round(origin_.y() * pixels)) /
                           pixels);
        item_->setOpacity(alpha_);
        item_->setScale(scale_);
        item_->setRotation(rotation_);
        presentSize();
    }
    // A group's bounds follow its children without a word to the group.
    if (scale_ != 1 || rotation_ != 0)
        item_->setTransformOriginPoint(bounds().center());
    presentContent(mapFromParent(view));
}

void DisplayObject::setItemVisible(bool visible)
{
    if (std::exchange(itemVisible_, visible) != visible)
        item_->setVisible(visible);
}

void DisplayObject::collectTouchTargets(QPointF point, std::vector<Weak<DisplayObject>>& targets)
{
    if (takesTouches() && bounds().contains(point))
        targets.emplace_back(*this);
}

void DisplayObject::endCallbacks()
{
    // From here on transition starts nothing, so nothing new can follow the cancelling.
    expire();
    cancelTransitions();
}

} // namespace kob
