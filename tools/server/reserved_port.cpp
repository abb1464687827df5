/*
 * Binds a loopback socket and keeps it open without listening until destruction. The option set
 * before bind() lets a second socket that sets it too take the same port.
 */
#include "server/reserved_port.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace kob::server {

ReservedPort::ReservedPort(quint16 wanted) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    share(socket_);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wanted), .sin_addr = {inet_addr(kLoopback)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // For port 0 the system picks one, and getsockname() writes it into `address`.
    if (::bind(socket_, generic, size) != 0 || ::getsockname(socket_, generic, &size) != 0) {
        // Saved first, since close() may overwrite errno.
        const int error = errno;
        ::close(socket_);
        throw std::system_error(error, std::generic_category(), "cannot use port " + std::to_string(wanted));
    }
    number_ = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort()
{
    ::close(socket_);
}

void ReservedPort::share(int socket)
{
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace kob::server
