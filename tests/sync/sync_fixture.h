#pragma once

#include "state/json.h"
#include "support/served_context.h"
#include "sync/sync.h"

namespace kob::test {

using server::kForeman;
using server::kManager;
using server::List;

constexpr auto kApi = "/API/";
constexpr auto kReadFiles = "/API/v1.4/fileshare/read.php";
constexpr auto kReadBookList = "/API/v1.4/libri/read.php";
constexpr auto kReadBook = "/API/v1.4/libri/read-full.php";
constexpr auto kReadInspections = "/API/v1.4/inspection/read.php";
constexpr auto kReadCatalogue = "/API/v1.4/inspection/read-voci.php";
constexpr auto kReadSites = "/API/v1.4/cantieri/";
constexpr auto kReadMeetings = "/API/v1.4/meeting/read.php";

/// A page that counts its rebuilds.
struct CountingView final : Owner {
    void aggiornaDati() { ++refreshes; }

    int refreshes = 0;
};

/// The exchange with the server as the screens drive it. Nobody is logged in at first.
class SyncFixture : public ServedContext {
protected:
    SyncFixture() { sync.emplace(*context); }

    void restart(const QString& device = "iphone")
    {
        sync.reset();
        openContext(device);
        sync.emplace(*context);
    }

    /// Stores a login without a request, and stands in for the scene's logout.
    void logIn(const server::Login& user = kManager)
    {
        ASSERT_EQ(context->dati_login.logIn(encode(server.loginAnswer(user.username))),
                  LoginRecord::Taken::Yes);
        context->views.group_gg = {owner, [this] {
                                       ++forcedLogouts;
                                       sync->cancelTimersAgg();
                                   }};
    }

    void startSession(const server::Login& user = kManager)
    {
        logIn(user);
        sync->startSession();
        settle();
    }

    void write(const std::function<void(Connection&)>& body) { ASSERT_TRUE(context->database.write(body)); }

    [[nodiscard]] QByteArray identityQuery() const
    {
        const Identity& identity = context->database.identity();
        return ("appuid=" + identity.app_uid + "&appversion=" + app_version +
                "&deviceimei=" + identity.device_id + "&deviceversion=12.5")
            .toUtf8();
    }

    std::optional<Sync> sync;
    int forcedLogouts = 0;
};

/// What a trickle announces. Its answer is never whole before its transfer's time is up, and that time counts
/// only the bytes that have arrived, too few to make a difference.
constexpr qint64 kTrickled = 10 * Network::kSlowLink;
inline const Duration kTrickleTime = Network::timeAllowed(0);

inline Fault trickle()
{
    return Fault::trickle(10ms, kTrickled);
}

/// Every way in which a request fails without ending the login.
inline std::vector<Fault> passingFaults()
{
    return {Fault::status(502),         Fault::body(""),   Fault::body("[1]"),
            Fault::responseCode("500"), Fault::cutShort(), Fault::dropAfterRequest()};
}

} // namespace kob::test
