#pragma once

#include "display/transition.h"

#include <QRectF>

class QQuickItem;

namespace kob {

class Group;
class Stage;

/// Anything in the display tree. Lengths are in points, and y grows downwards.
///
/// An object has an origin (`x`, `y`) in its parent, and its content lies around that origin; shapes,
/// texts and pictures have their top-left corner there. Layout code seldom needs the origin: it reads and
/// sets the edges of the object's frame, as in `title.setLeft(25).setTop(rule.bottom())`.
class DisplayObject : public Owner {
public:
    virtual ~DisplayObject();

    [[nodiscard]] Stage& stage() const { return stage_; }
    [[nodiscard]] Clock& clock() const;
    [[nodiscard]] Group* parent() const { return parent_; }
    /// The nearest group of type T around this object, or null.
    template <class T>
    [[nodiscard]] T* ancestor() const;

    /// Takes the object out of its parent and ends its callbacks and those of all within it, at once.
    /// It is destroyed after the current event, so an action may remove the object that it runs in.
    void removeSelf();
    /// Puts the object above its siblings.
    void toFront();

    /// The content's rectangle around the object's own origin, before scaling.
    [[nodiscard]] virtual QRectF bounds() const = 0;
    /// The rectangle that the object takes in its parent: scaled, but not turned.
    [[nodiscard]] QRectF frame() const { return mapToParent(bounds()); }
    [[nodiscard]] QRectF screenFrame() const;

    [[nodiscard]] double x() const { return origin_.x(); }
    [[nodiscard]] double y() const { return origin_.y(); }
    [[nodiscard]] double width() const { return frame().width(); }
    [[nodiscard]] double height() const { return frame().height(); }
    [[nodiscard]] double left() const { return frame().left(); }
    [[nodiscard]] double right() const { return frame().right(); }
    [[nodiscard]] double top() const { return frame().top(); }
    [[nodiscard]] double bottom() const { return frame().bottom(); }
    [[nodiscard]] QPointF center() const { return frame().center(); }

    DisplayObject& setOrigin(QPointF origin);
    DisplayObject& setX(double x) { return setOrigin({x, y()}); }
    DisplayObject& setY(double y) { return setOrigin({x(), y}); }
    DisplayObject& setLeft(double edge) { return setX(edge - (left() - x())); }
    DisplayObject& setRight(double edge) { return setX(edge - (right() - x())); }
    DisplayObject& setTop(double edge) { return setY(edge - (top() - y())); }
    DisplayObject& setBottom(double edge) { return setY(edge - (bottom() - y())); }
    DisplayObject& setCenterX(double middle) { return setLeft(middle - width() / 2); }
    DisplayObject& setCenterY(double middle) { return setTop(middle - height() / 2); }
    DisplayObject& setCenter(QPointF middle) { return setCenterX(middle.x()).setCenterY(middle.y()); }

    /// At alpha 0 an object is hidden: it is not drawn and takes no touch, but keeps its place.
    [[nodiscard]] double alpha() const { return alpha_; }
    DisplayObject& setAlpha(double alpha);
    [[nodiscard]] bool isShown() const { return alpha_ > 0; }
    DisplayObject& setShown(bool shown) { return setAlpha(shown ? 1 : 0); }

    /// Scale and rotation (clockwise, in degrees) are about the centre of the content.
    DisplayObject& setScale(double scale);
    DisplayObject& setRotation(double degrees);

    /// Takes the object to `target` from wherever it is when the delay ends.
    Timer transition(const Pose& target, const Timing& timing, Action onComplete = {});
    /// Stops this object's transitions where they stand.
    void cancelTransitions() { transitions_.cancel(); }

    /// Whether the stage offers this object the touches that begin inside its bounds.
    [[nodiscard]] virtual bool takesTouches() const { return false; }

protected:
    DisplayObject(Stage& stage, std::unique_ptr<QQuickItem> item);

    [[nodiscard]] QQuickItem& item() const { return *item_; }
    /// To be called whenever `bounds` has changed.
    void boundsChanged();
    /// Gives the item the object's size when it is seen after a change of `bounds`.
    virtual void presentSize() {}
    /// Puts the item into the window now. Otherwise that waits until it is first seen.
    void attachItem();
    /// Ends the lifetime of this object's callbacks, as its removal does. An override calls this one.
    virtual void endCallbacks();

private:
    friend class Group;
    friend class Stage;

    [[nodiscard]] QRectF mapToParent(const QRectF& rect) const;
    [[nodiscard]] QRectF mapFromParent(const QRectF& rect) const;

    /// Brings the item up to date if it lies within `view`, the visible part of the parent; else hides it.
    void present(const QRectF& view);
    virtual void presentContent(const QRectF& /*view*/) {}
    void setItemVisible(bool visible);
    /// The next present brings the item up to date.
    void poseChanged();
    /// Appends what takes touches at a point of the object's own coordinates, topmost first.
    virtual void collectTouchTargets(QPointF point, std::vector<Weak<DisplayObject>>& targets);

    Stage& stage_;
    std::unique_ptr<QQuickItem> item_;
    Group* parent_ = nullptr;
    /// As the item's own flag, which Qt keeps elsewhere in memory.
    bool itemVisible_;
    /// The item has the object's place, alpha, scale, rotation and size.
    bool itemPosed_ = false;
    QPointF origin_;
    double alpha_ = 1;
    double scale_ = 1;
    double rotation_ = 0;
    Tag transitions_;
};

} // namespace kob
