#pragma once

#include "display/native_view.h"

#include <QUrl>

namespace kob {

/// Shows a web page and follows its links. It keeps nothing on disk.
class WebView final : public NativeView {
public:
    /// `extraCertificate` is a PEM file to trust beside the system's certificates, or empty.
    WebView(Stage& stage, const QUrl& url, const QString& extraCertificate);

    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool canGoForward() const;
    /// Each does nothing at its end of the history.
    void back();
    void forward();

    /// A load has begun or ended, or the history has changed.
    Action onNavigation;
};

} // namespace kob
