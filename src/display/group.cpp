#include "display/group.h"

#include <QQuickItem>

namespace kob {

Group::Group(Stage& stage) : DisplayObject(stage, std::make_unique<QQuickItem>()) {}

void Group::removeChildren()
{
    while (!children_.empty())
        children_.back()->removeSelf();
}

void Group::setSize(QSizeF size)
{
    size_ = size.expandedTo({0, 0});
    boundsChanged();
}

void Group::clipTo(QSizeF size)
{
    setSize(size);
    item().setSize(size);
    item().setClip(true);
    clips_ = true;
}

QRectF Group::bounds() const
{
    if (size_)
        return {QPointF(), *size_};
    if (!childrenBounds_) {
        QRectF all;
        for (const auto& child : children_)
            all |= child->frame();
        childrenBounds_ = all;
    }
    return *childrenBounds_;
}

void Group::adopt(std::unique_ptr<DisplayObject> child)
{
    child->parent_ = this;
    // Items join the window when they are first seen, in any order: z keeps the order of drawing.
    child->item().setZ(++childrenAdopted_);
    if (!lifetime())
        child->endCallbacks();
    children_.push_back(std::move(child));
    if (placedKnown_)
        placed_.emplace_back();
    children_.back()->boundsChanged();
}

std::unique_ptr<DisplayObject> Group::take(DisplayObject& child)
{
    // From the top, so that emptying a long list does not search it for every row.
    const auto place =
        std::ranges::find(children_.rbegin(), children_.rend(), &child, &std::unique_ptr<DisplayObject>::get);
    const auto index = std::distance(children_.begin(), std::next(place).base());
    std::unique_ptr<DisplayObject> taken = std::move(*place);
    children_.erase(children_.begin() + index);
    if (placedKnown_)
        placed_.erase(placed_.begin() + index);
    child.parent_ = nullptr;
    childrenChanged();
    child.poseChanged();
    return taken;
}

void Group::childFrameChanged(const DisplayObject& child)
{
    // Most changes come to the newest children, rows just added or a header brought to the front; a change
    // further down, as in a relayout, has every frame looked at again.
    constexpr std::size_t kSearched = 8;
    if (placedKnown_) {
        const std::size_t searched = std::min(kSearched, children_.size());
        const auto newest = std::ranges::find(children_.rbegin(), children_.rbegin() + searched, &child,
                                              &std::unique_ptr<DisplayObject>::get);
        if (newest == children_.rbegin() + searched)
            placedKnown_ = false;
        else
            placed_[std::distance(children_.begin(), std::next(newest).base())].stale = true;
    }
    childrenChanged();
}

void Group::childrenChanged()
{
    // Without cached bounds here, the groups above have none that depend on them either.
    if (std::exchange(childrenBounds_, std::nullopt) && !size_)
        boundsChanged();
}

void Group::presentContent(const QRectF& view)
{
    const QRectF visible = clips_ ? view & bounds() : view;
    if (!std::exchange(placedKnown_, true))
        placed_.assign(children_.size(), {});
    for (std::size_t index = 0; index < children_.size(); ++index) {
        Placed& placed = placed_[index];
        DisplayObject& child = *children_[index];
        if (std::exchange(placed.stale, false))
            placed = {.frame = child.frame(), .hidden = !child.itemVisible_, .stale = false};
        // Hidden, and away from the screen, it stays hidden.
        if (placed.hidden && !placed.frame.intersects(visible))
            continue;
        child.present(visible);
        placed.hidden = !child.itemVisible_;
    }
}

void Group::collectTouchTargets(QPointF point, std::vector<Weak<DisplayObject>>& targets)
{
    if (clips_ && !bounds().contains(point))
        return;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if ((*child)->isShown())
            (*child)->collectTouchTargets((*child)->mapFromParent({point, QSizeF(0, 0)}).topLeft(), targets);
    DisplayObject::collectTouchTargets(point, targets);
}

void Group::endCallbacks()
{
    DisplayObject::endCallbacks();
    for (const auto& child : children_)
        child->endCallbacks();
}

} // namespace kob
