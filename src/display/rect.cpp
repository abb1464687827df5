/*
 * Passes colours and radius to a QML item at once, but keeps the size in `size_`, which `bounds`
 * reads; the item gets it in `presentSize`.
 */
#include "display/rect.h"

#include "display/qml_items.h"
#include "display/stage.h"

namespace kob {

Rect::Rect(Stage& stage, const QString& component, QSizeF size, double radius)
    : DisplayObject(stage, stage.qml().create(component))
{
    setSize(size);
    // Zero or less leaves the component's own radius.
    if (radius > 0)
        item().setProperty("radius", radius);
}

Rect::Rect(Stage& stage, QSizeF size, const QColor& fill, double radius) : Rect(stage, "Shape", size, radius)
{
    setFillColor(fill);
}

void Rect::setSize(QSizeF size)
{
    // A negative side becomes 0, so (-5, 10) is kept as (0, 10).
    size_ = size.expandedTo({0, 0});
    boundsChanged();
}

void Rect::setFillColor(const QColor& fill)
{
    item().setProperty("color", fill);
}

void Rect::setStrokeColor(const QColor& stroke, double strokeWidth)
{
    // `border` is an object held by the item, so colour and width are set on that object.
    auto* border = item().property("border").value<QObject*>();
    border->setProperty("color", stroke);
    border->setProperty("width", strokeWidth);
}

void Rect::presentSize()
{
    item().setSize(size_);
}

GradientRect::GradientRect(Stage& stage, QSizeF size, const QColor& top, const QColor& bottom, double radius)
    : Rect(stage, "GradientShape", size, radius)
{
    item().setProperty("topColor", top);
    item().setProperty("bottomColor", bottom);
}

void GradientRect::setDirection(Qt::Orientation direction)
{
    item().setProperty("horizontal", direction == Qt::Horizontal);
}

} // namespace kob
