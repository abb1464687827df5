#pragma once

#include "server/certificate.h"
#include "server/exchange.h"
#include "server/reserved_port.h"

#include <memory>

namespace kob::server {

/// Serves HTTPS on a loopback port for as long as it lives. Its destructor breaks every connection
/// and waits for the handlers under way.
class HttpsListener {
public:
    /// Called for each request that arrived whole, on its connection's own thread.
    using Handler = std::function<Response(const Request&)>;

    /// Accepts connections on return. Throws std::runtime_error on failure.
    HttpsListener(const Certificate& certificate, const ReservedPort& port, Handler handler);
    ~HttpsListener();

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace kob::server
