#include "display/web_view.h"

#include "display/qml_items.h"

namespace kob {

WebView::WebView(Stage& stage, const QUrl& url, const QString&) : NativeView(stage, "WebPage")
{
    onSignal(item(), "navigated", *this, [this] { run(onNavigation); });
    item().setProperty("url", url);
}

bool WebView::canGoBack() const
{
    return item().property("canGoBack").toBool();
}

bool WebView::canGoForward() const
{
    return item().property("canGoForward").toBool();
}

void WebView::back()
{
    if (canGoBack())
        QMetaObject::invokeMethod(&item(), "goBack");
}

void WebView::forward()
{
    if (canGoForward())
        QMetaObject::invokeMethod(&item(), "goForward");
}

} // namespace kob
