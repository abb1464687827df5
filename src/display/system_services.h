#pragma once

#include "platform/callback.h"

#include <QUrl>

namespace kob {

enum class PhotoSource { Library, Camera };

/// What the app asks of the system around it. Nothing here blocks.
class SystemServices {
public:
    using OnPhoto = std::function<void(const QByteArray& jpeg)>;

    virtual ~SystemServices() = default;

    /// Hands an address to the browser or the mail program.
    virtual void openUrl(const QUrl& url) = 0;
    /// Hands a file to the program that the system has for its kind.
    virtual void openFile(const QString& path) = 0;
    /// Plays a video over the whole screen, with controls.
    virtual void playVideo(const QString& path) = 0;

    [[nodiscard]] virtual bool has(PhotoSource source) = 0;
    /// Lets the user pick or take a photo. `onPhoto` runs later, and not at all if the user gives up.
    virtual void requestPhoto(PhotoSource source, const Owner& owner, OnPhoto onPhoto) = 0;

    /// Ends the app.
    virtual void quit() = 0;
};

} // namespace kob
