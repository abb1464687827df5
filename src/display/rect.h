#pragma once

#include "display/display_object.h"

#include <QColor>

namespace kob {

/// A rectangle, with round corners if it is given a radius.
class Rect : public DisplayObject {
public:
    Rect(Stage& stage, QSizeF size, const QColor& fill, double radius = 0);

    void setSize(QSizeF size);
    void setFillColor(const QColor& fill);
    /// An outline, `strokeWidth` points wide, just inside the edge.
    void setStrokeColor(const QColor& stroke, double strokeWidth = 1);

    [[nodiscard]] QRectF bounds() const override { return {QPointF(), size_}; }

protected:
    Rect(Stage& stage, const QString& component, QSizeF size, double radius);

private:
    void presentSize() override;

    QSizeF size_;
};

/// A rectangle whose fill passes from one colour at its top to another at its bottom.
class GradientRect final : public Rect {
public:
    GradientRect(Stage& stage, QSizeF size, const QColor& top, const QColor& bottom, double radius = 0);

    /// A horizontal gradient has its top colour on the left.
    void setDirection(Qt::Orientation direction);
};

} // namespace kob
