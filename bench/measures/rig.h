#pragma once

#include "platform/settings.h"
#include "server/stand_in_server.h"

#include <QTemporaryDir>

namespace kob::bench {

/// Throws unless the condition holds: a figure of work that was not done would be worthless.
void require(bool condition, const char* what);

/// A server with the large data set, and any number of devices that have read it, in a temporary folder.
class Rig {
public:
    Rig();

    [[nodiscard]] server::StandInServer& server() { return server_; }

    /// A data folder of its own. The manager is logged in, every list and document is there, and the
    /// inspection of 300 questions has all its answers, a tenth of them with an action.
    [[nodiscard]] Settings newDevice();
    /// A data folder of its own, with nothing in it.
    [[nodiscard]] Settings newBlankDevice();
    /// The same as `newDevice`, with twenty meetings that each have a 12-megapixel photo.
    [[nodiscard]] Settings newDeviceWithPhotos();

private:
    [[nodiscard]] Settings settingsFor(const QString& name) const;

    QTemporaryDir folder_;
    server::StandInServer server_{folder_.filePath("server"), 0, server::StandInServer::Log::Nothing};
    /// The device that the others are copies of.
    Settings model_ = settingsFor("model");
    int devices_ = 0;
};

} // namespace kob::bench
