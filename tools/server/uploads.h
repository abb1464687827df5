#pragma once

#include "server/exchange.h"
#include "server/store.h"

namespace kob::server {

/// An upload whose key has been accepted.
struct Upload {
    const Request& request; ///< Its parts hold the photos.
    QJsonObject sender;     ///< The first element of the payload's `autenticazione`.
    QJsonObject record;     ///< The first element of the payload's `records`.
};

// Each stores what an upload brings, and gives false when its record is malformed. A record that
// the same installation has sent before is accepted and not stored again.

[[nodiscard]] bool createInspection(Store& store, const Upload& upload);
[[nodiscard]] bool updateInspection(Store& store, const Upload& upload);
[[nodiscard]] bool createMeeting(Store& store, const Upload& upload);

} // namespace kob::server
