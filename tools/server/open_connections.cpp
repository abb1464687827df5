#include "server/open_connections.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace kob::server {

namespace {

void drop(const SSL* connection)
{
    ::shutdown(SSL_get_fd(connection), SHUT_RDWR);
}

} // namespace

void OpenConnections::watch(SSL_CTX* context)
{
    SSL_CTX_set_app_data(context, this);
    SSL_CTX_set_info_callback(context, onProgress);
}

void OpenConnections::dropAll()
{
    const std::scoped_lock lock(mutex_);
    dropping_ = true;
    for (const SSL* connection : connections_)
        drop(connection);
}

void OpenConnections::onProgress(const SSL* connection, int event, int)
{
    if (event != SSL_CB_HANDSHAKE_START)
        return;

    // Data attached to a connection is the one way to learn of its end, which precedes its socket's.
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
    auto* self = static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
    SSL_set_ex_data(const_cast<SSL*>(connection), slot, self);

    const std::scoped_lock lock(self->mutex_);
    self->connections_.insert(connection);
    if (self->dropping_)
        drop(connection);
}

void OpenConnections::onFree(void* connection, void* self, CRYPTO_EX_DATA*, int, long, void*)
{
    // OpenSSL calls this for every connection of the process, a client's too.
    if (auto* watcher = static_cast<OpenConnections*>(self)) {
        const std::scoped_lock lock(watcher->mutex_);
        watcher->connections_.erase(static_cast<const SSL*>(connection));
    }
}

} // namespace kob::server
