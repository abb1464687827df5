/*
 * The item alone holds the size: `setSize` writes it at once and `bounds` reads it back, without a
 * second copy.
 */
#include "display/native_view.h"

#include "display/qml_items.h"
#include "display/stage.h"

namespace kob {

NativeView::NativeView(Stage& stage, const QString& component)
    : DisplayObject(stage, stage.qml().create(component))
{}

void NativeView::setSize(QSizeF size)
{
    item().setSize(size);
    boundsChanged();
}

QRectF NativeView::bounds() const
{
    return {QPointF(), item().size()};
}

} // namespace kob
