#include "display/document_view.h"

#include "display/pictures.h"

#include <QQuickItem>

namespace kob {

DocumentView::DocumentView(Stage& stage, const QString& path)
    : NativeView(stage, pictureSize(path) ? "PictureView" : "PdfView")
{
    item().setProperty("source", QUrl::fromLocalFile(path));
}

} // namespace kob
