#pragma once

#include "state/context.h"

namespace kob {

/// The pause after any failed read, download or upload. It never grows.
constexpr auto kRetryDelay = 10s;

/// What the server said. Only the body counts; the HTTP status is never looked at.
struct Answer {
    /// Nothing after a transport error, and for a body that is not a JSON object.
    [[nodiscard]] static std::optional<Answer> from(const std::optional<QByteArray>& body);

    /// The `ResponseCode`. A read and the login succeed by having none.
    [[nodiscard]] std::optional<QString> code() const;
    /// Whether the server no longer accepts the login.
    [[nodiscard]] bool refusesLogin() const { return code() == "401" || code() == "404"; }

    /// Byte for byte as received.
    QByteArray text;
    QJsonObject data;
};

/// Logs the user out because the server refused a request made during `session`. Nothing happens if that
/// session is over, if nobody is logged in, or before there is a scene to log out of.
void forceLogout(Context& context, const Lifetime& session);

} // namespace kob
