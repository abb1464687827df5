#pragma once

#include "server/exchange.h"
#include "server/store.h"

namespace kob::server {

/// The answer of a sound server, as docs/server-protocol.md describes it.
[[nodiscard]] Response respond(Store& store, const Request& request);

} // namespace kob::server
