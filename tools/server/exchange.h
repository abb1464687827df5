#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace kob::server {

/// One part of a multipart/form-data body.
struct Part {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray bytes;
};

/// A request as it arrived.
struct Request {
    QString method;
    QString target;                 ///< Path and query as sent, still percent-encoded.
    QString path;                   ///< Decoded.
    QMap<QString, QString> query;   ///< Decoded; a bare "+" is a blank, as on any web server.
    QMap<QString, QString> headers; ///< Names in lower case.
    QByteArray body;                ///< Empty when the body is multipart.
    std::vector<Part> parts;        ///< In their order on the wire.

    /// The first part of that name, or null.
    [[nodiscard]] const Part* part(const QString& name) const;
};

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpUnauthorized = 401;
inline constexpr int kHttpNotFound = 404;

struct Response {
    /// Interrupts the body once `after` bytes are sent. `resume` may block; when it is empty or
    /// gives false, the connection is dropped.
    struct Interruption {
        qsizetype after = 0;
        std::function<bool()> resume;
    };

    int status = kHttpOk;
    QByteArray contentType = "application/json";
    QByteArray body;
    std::optional<Interruption> interruption;
    /// Blanks sent ahead of the body, made as they go out and never held. An interruption counts them.
    qint64 padding = 0;
    /// Without a Content-Length the end of the answer is the connection's close.
    bool declaresLength = true;
    /// When set, each `paceBytes` go out alone, this long after the ones before.
    std::chrono::milliseconds pace{};
    qint64 paceBytes = 1;
    /// When set, the connection drops once it has passed, whatever has been sent.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    /// The connection drops before a byte of the answer goes out.
    bool hangUp = false;
    /// The Location header, for a redirect.
    QByteArray location;
    /// Headers beside the status, the type, the length and the location.
    std::vector<std::pair<QByteArray, QByteArray>> headers;

    [[nodiscard]] static Response json(const QJsonObject& object);
    /// The API's way to report an outcome: `{"ResponseCode": code}` under HTTP status 200.
    [[nodiscard]] static Response code(const QString& code);
};

/// The values of `ResponseCode`.
namespace codes {
inline const QString kAccepted = "200";
inline const QString kMalformed = "400";
inline const QString kUnknownKey = "401";
inline const QString kWrongLogin = "404";
inline const QString kServerError = "500";
} // namespace codes

} // namespace kob::server
