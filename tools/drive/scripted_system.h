#pragma once

#include "display/system_services.h"
#include "platform/clock.h"
#include "platform/host_channel.h"

#include <QFileInfo>

namespace kob {

/// A system that opens nothing. It notes what it is asked, and hands out the photo that it was given.
class ScriptedSystem final : public SystemServices {
public:
    explicit ScriptedSystem(Clock& clock) : clock_(clock) {}

    /// Host messages, opened URLs and played videos, oldest first.
    std::vector<HostMessage> outbound;
    /// The paths of the files that the host has opened.
    QStringList openedFiles;
    /// What the next request for a photo gets. Without it there is no camera, and a pick is given up.
    std::optional<QByteArray> nextPhoto;
    bool hasQuit = false;

    void openUrl(const QUrl& url) override
    {
        outbound.push_back({"openURL", url.toString(QUrl::FullyEncoded)});
    }
    void openFile(const QString& path) override { openedFiles << path; }
    void playVideo(const QString& path) override
    {
        outbound.push_back({"playVideo", QFileInfo(path).fileName()});
    }
    void quit() override { hasQuit = true; }

    [[nodiscard]] bool has(PhotoSource source) override
    {
        return source == PhotoSource::Library || nextPhoto;
    }

    void requestPhoto(PhotoSource, const Owner& owner, OnPhoto onPhoto) override
    {
        if (const auto photo = std::exchange(nextPhoto, std::nullopt))
            clock_.after(0ms, owner, [onPhoto, jpeg = *photo] { onPhoto(jpeg); });
    }

private:
    Clock& clock_;
};

} // namespace kob
