#pragma once

#include <openssl/types.h>

#include <mutex>
#include <set>

namespace kob::server {

/// Knows the sockets of a TLS context's connections. cpp-httplib does not tell them, and would wait
/// for every idle client to time out before it stops. Must outlive the connections. Thread-safe.
class OpenConnections {
public:
    void watch(SSL_CTX* context);
    /// Breaks every connection, and from now on each new one.
    void dropAll();

private:
    static void onProgress(const SSL* connection, int event, int);
    static void onFree(void* connection, void* self, CRYPTO_EX_DATA*, int, long, void*);

    std::mutex mutex_;
    std::set<const SSL*> connections_;
    bool dropping_ = false;
};

} // namespace kob::server
