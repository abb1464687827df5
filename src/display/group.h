#pragma once

#include "display/display_object.h"

namespace kob {

/// Owns other objects and draws them in the order in which they were added.
///
/// Its bounds are those of its children, hidden ones too, until it is given a size of its own.
class Group : public DisplayObject {
public:
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    explicit Group(Stage& stage);

    /// Makes a T on top of the other children. A constructor that wants the stage first is handed it.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        if constexpr (std::is_constructible_v<T, Stage&, Args...>)
            return insert(std::make_unique<T>(stage(), std::forward<Args>(args)...));
        else
            return insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& insert(std::unique_ptr<T> child)
    {
        T& inserted = *child;
        adopt(std::move(child));
        return inserted;
    }

    [[nodiscard]] const Children& children() const { return children_; }
    void removeChildren();

    /// From now on the group's bounds are this size at its origin, whatever its children do.
    void setSize(QSizeF size);
    /// As `setSize`; and nothing outside that size is drawn or touched.
    void clipTo(QSizeF size);

    [[nodiscard]] QRectF bounds() const override;

private:
    friend class DisplayObject;

    void adopt(std::unique_ptr<DisplayObject> child);
    [[nodiscard]] std::unique_ptr<DisplayObject> take(DisplayObject& child);
    void childFrameChanged(const DisplayObject& child);
    void childrenChanged();

    void presentContent(const QRectF& view) override;
    void collectTouchTargets(QPointF point, std::vector<Weak<DisplayObject>>& targets) override;
    void endCallbacks() override;

    /// A child's frame, unless it is stale, and whether its item was hidden at the last present.
    struct Placed {
        QRectF frame;
        bool hidden = false;
        bool stale = true;
    };

    Children children_;
    /// One for each child, while known. So a long list's rows far from the screen are passed over without a
    /// look at any of them.
    std::vector<Placed> placed_;
    bool placedKnown_ = false;
    int childrenAdopted_ = 0;
    std::optional<QSizeF> size_;
    bool clips_ = false;
    mutable std::optional<QRectF> childrenBounds_;
};

template <class T>
T* DisplayObject::ancestor() const
{
    for (Group* group = parent_; group; group = group->parent())
        if (auto* match = dynamic_cast<T*>(group))
            return match;
    return nullptr;
}

} // namespace kob
