#include "display/web_view.h"

#include "display/qml_items.h"

#include <unistd.h>

namespace kob {
namespace {

/// The name of the view's component. Loading that starts the engine, which reads its options only then.
QString preparedComponent()
{
    // The engine's own log goes past ours, which blanks the user's key, so it keeps to fatal errors.
    constexpr auto kFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
    constexpr auto kQuiet = " --log-level=3";
    if (!qgetenv(kFlags).endsWith(kQuiet))
        qputenv(kFlags, qgetenv(kFlags) + kQuiet);

    // Its sandbox does not work for root, and would end the whole process.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return "WebPage";
}

} // namespace

WebView::WebView(Stage& stage, const QUrl& url, const QString& extraCertificate)
    : NativeView(stage, preparedComponent())
{
    item().setProperty("extraCertificate", extraCertificate);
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
