#pragma once

#include <QtGlobal>

namespace kob::server {

inline constexpr auto kLoopback = "127.0.0.1";

/// Holds a loopback port without listening on it, so that the system hands it to nobody else while
/// the server is stopped. Connections to it are refused.
class ReservedPort {
public:
    /// 0 asks for any free port. Throws std::system_error when the port is taken.
    explicit ReservedPort(quint16 wanted);
    ~ReservedPort();
    Q_DISABLE_COPY_MOVE(ReservedPort)

    [[nodiscard]] quint16 number() const { return number_; }

    /// Lets `socket` bind to a reserved port.
    static void share(int socket);

private:
    int socket_;
    quint16 number_ = 0;
};

} // namespace kob::server
