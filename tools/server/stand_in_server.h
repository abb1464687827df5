#pragma once

#include "server/certificate.h"
#include "server/exchange.h"
#include "server/fault.h"
#include "server/list.h"

#include <QUrl>

#include <memory>

namespace kob::server {

struct Login {
    QString username;
    QString password;
};

/// The sample user with all seven areas, every site and level 3.
inline const Login kManager{"giulia.ferraro@orvane.example", "Scaffold#24"};
/// The sample user with areas "2" and "4" only, two sites and level 1.
inline const Login kForeman{"tom.okafor@orvane.example", "Helmet&Boots"};

/// A stand-in for the operator's server: real HTTPS on loopback, on threads of its own, serving the
/// sample data and whatever is uploaded. Every change is kept in the data folder.
///
/// All members are thread-safe and need no event loop. What cannot be done throws std::runtime_error.
class StandInServer {
public:
    enum class Log { Requests, Nothing };

    /// Starts serving; port 0 is any free one. Needs a QCoreApplication, to find the sample data. The
    /// certificate is signed by `issuer` when the data folder has none yet.
    explicit StandInServer(const QString& dataFolder, quint16 port = 0, Log log = Log::Requests,
                           Issuer issuer = Issuer::Itself);
    ~StandInServer();

    /// "https://127.0.0.1:PORT", without a final slash.
    [[nodiscard]] QUrl url() const;
    /// The PEM file that a client has to trust: the server's certificate, or its authority's.
    [[nodiscard]] QString certificatePath() const;

    /// The network goes: connections break, stalled ones too, and new ones are refused.
    void stop();
    /// The network returns, on the same port.
    void start();

    /// Requests whose path begins with the prefix meet the fault until it is healed or replaced.
    void fail(const QString& pathPrefix, Fault fault);
    /// Lifts the faults at and under the prefix, by default all, and releases what they stalled.
    void heal(const QString& pathPrefix = {});

    /// What a login of this user would be answered now; its block holds the `apikey`.
    [[nodiscard]] QJsonObject loginAnswer(const QString& username) const;
    /// The user's `apikey` is answered with "401" from now on. The next login gets a new one.
    void revokeLogin(const QString& username);
    /// Sets a key of the user's profile, such as `Aree`; an undefined value removes it.
    void setProfileValue(const QString& username, const QString& key, const QJsonValue& value);

    [[nodiscard]] QJsonObject list(List list) const;
    void setList(List list, const QJsonObject& content);

    /// What is served at a URL path such as "/files/plan.pdf".
    [[nodiscard]] std::optional<QByteArray> file(const QString& path) const;
    void putFile(const QString& path, const QByteArray& bytes);

    /// The requests received whose path begins with the prefix, oldest first, failed and stalled
    /// ones included. A request is listed once it has been done, and before it is answered.
    [[nodiscard]] std::vector<Request> requests(const QString& pathPrefix = {}) const;
    void clearRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kob::server
