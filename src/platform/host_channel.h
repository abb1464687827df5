#pragma once

#include "platform/callback.h"

#include <QString>

namespace kob {

struct HostMessage {
    QString type;
    QString message;
};

/// The only link between the screens and the native host that carries the app on Android.
struct HostChannel {
    /// App to host: "closeApp", "openGall", "openCamera", or a file's extension followed by "Open".
    Signal<const HostMessage&> hostMessage;
    /// Host to app: the name under which it has put a photo into the documents folder.
    Signal<const QString&> photo;

    /// Listeners hear it before this returns. Nothing is reported when no host listens.
    void sendMessage(const QString& type, const QString& message) const { hostMessage({type, message}); }
};

} // namespace kob
