#include "display/document_view.h"

#include "display/document_pages.h"
#include "display/stage.h"

#include <QQuickItem>

namespace kob {

DocumentView::DocumentView(Stage& stage, const QString& path) : NativeView(stage, "DocumentPages")
{
    item().setProperty("pages", DocumentPages::list(path));
}

void DocumentView::presentContent(const QRectF&)
{
    item().setProperty("pixelsPerPoint", stage().pixelsPerPoint());
}

} // namespace kob
