/*
 * Follows a login from the typed credentials to its end: the outcomes it can report, the start
 * from cached lists with or without a network, the first load, and the logout that a revoked login
 * forces. A start has two steps, prepareSession(), which decodes the caches on the worker, and
 * startSession(), which shows them and begins the reads. The tests swap users, stop the server or
 * hold the worker between these steps, then compare the stores with what the user logged in at
 * that moment may see.
 */
#include "sync/sync_fixture.h"

namespace kob::test {
namespace {

using enum LoginResult::Outcome;

constexpr auto kLogin = "/API/v1.4/login/";

class Login : public SyncFixture {
protected:
    // The callback writes to a local, so settle() must see the login through before this returns.
    // An empty result means that no outcome was reported.
    std::optional<LoginResult> ask(const QString& username, const QString& password)
    {
        std::optional<LoginResult> result;
        sync->logIn(username, password, owner, [&](const LoginResult& outcome) { result = outcome; });
        settle();
        return result;
    }
};

TEST_F(Login, SendsWhatWasTypedLessItsBlanksAndLastsOverARestart)
{
    // The blank before the username and the one inside the password are both dropped before
    // sending.
    EXPECT_EQ(ask(" giulia.ferraro@orvane.example", "Scaffold #24"), LoginResult{Success});
    restart();
    EXPECT_EQ(context->dati_login.name(), "Giulia");

    server.clearRequests();
    ask("a+b@c", "&#%41=’?;");
    // A typed %41 goes out as %2541, so the server reads the three characters and not an A; the
    // curly apostrophe becomes its three UTF-8 bytes.
    EXPECT_EQ(server.requests().at(0).target,
              QString(kLogin) + "?username=a%2Bb%40c&password=%26%23%2541%3D%E2%80%99%3F%3B&" +
                  identityQuery());
}

TEST_F(Login, TellsItsFailuresApartAndStoresNothing)
{
    EXPECT_EQ(ask(kManager.username, "wrong"), LoginResult{WrongCredentials});

    // An apikey must be text without blanks, so a missing one, a number and "sample key" all end
    // as ServerError. A ResponseCode of 404 counts as wrong credentials, while 401 and the bare
    // number 500 come back as OtherCode with the code as text.
    const std::pair<Fault, LoginResult> cases[] = {
        {Fault::cutShort(), {NoNetwork}},
        {Fault::status(500), {ServerError}},
        {Fault::body("[]"), {ServerError}},
        {Fault::body(R"({"autenticazione": [{"Referente_id": "11"}]})"), {ServerError}},
        {Fault::body(R"({"autenticazione": [{"apikey": 9007199254740993}]})"), {ServerError}},
        {Fault::body(R"({"autenticazione": [{"apikey": "sample key"}]})"), {ServerError}},
        {Fault::body(R"({"ResponseCode": "404"})", 404), {WrongCredentials}},
        {Fault::responseCode("401"), {OtherCode, "401"}},
        {Fault::body(R"({"ResponseCode": 500})"), {OtherCode, "500"}},
    };
    for (const auto& [fault, result] : cases) {
        server.fail(kLogin, fault);
        EXPECT_EQ(ask(kManager.username, kManager.password), result) << fault.response.body.toStdString();
    }
    // A link that fails, and an answer that came through it but is too large to be taken.
    const std::pair<Fault, LoginResult> unanswered[] = {
        {Fault::dropAfterRequest(), {NoNetwork}},
        {Fault::oversized(Network::kDefaultLargestAnswer + 1), {ServerError}},
        {Fault::oversized(Network::kDefaultLargestAnswer + 1, false), {ServerError}},
    };
    for (const auto& [fault, result] : unanswered) {
        server.clearRequests();
        server.fail(kLogin, fault);
        EXPECT_EQ(ask(kManager.username, kManager.password), result);
        // A login is sent once per call; neither a dropped link nor an oversized answer makes it
        // go out again.
        EXPECT_EQ(requestsTo(kLogin), 1);
    }
    server.stop();
    EXPECT_EQ(ask(kManager.username, kManager.password), LoginResult{NoNetwork});

    EXPECT_FALSE(context->dati_login.isLoggedIn());
    EXPECT_FALSE(holds("login.json"));
}

TEST_F(Login, ThatTricklesEndsAsNoNetworkWhenItsTimeIsUp)
{
    server.fail(kLogin, trickle());
    std::optional<LoginResult> result;
    sync->logIn(kManager.username, kManager.password, owner,
                [&](const LoginResult& outcome) { result = outcome; });
    passSlowly(kTrickleTime - 1s);
    EXPECT_FALSE(result);
    // From 1 s before the limit to 1 s after it. Unlike the list readers, a login that runs out of
    // time is reported and not repeated.
    passSlowly(2s);
    EXPECT_EQ(result, LoginResult{NoNetwork});
    EXPECT_EQ(requestsTo(kLogin), 1);
}

using Session = SyncFixture;

TEST_F(Session, StartsOfflineFromTheCachesOfItsOwnUserOnly)
{
    startSession(kManager);
    // A copy, since the restart and the later change of user replace what the context holds.
    const ServerStores online = context->stores;
    server.stop();

    // As during the intro, which leaves time to decode them.
    restart();
    sync->prepareSession();
    settle();
    CountingView fileCard;
    context->views.groups_fileshare.add(fileCard);
    sync->startSession();
    // Checked without settling first: the caches decoded by prepareSession() must be in place as
    // soon as startSession() returns.
    EXPECT_FALSE(sync->firstLoadPending());
    EXPECT_EQ(fileCard.refreshes, 1);
    EXPECT_EQ(context->stores.dati_fileshare_categorie.at(1).tit, "Safety Alerts");
    for (const auto store :
         {&ServerStores::dati_fileshare, &ServerStores::dati_walkabout, &ServerStores::dati_domande_walkabout,
          &ServerStores::dati_cantieri, &ServerStores::dati_attendance})
        EXPECT_EQ(context->stores.*store, online.*store);

    sync->cancelTimersAgg();
    startSession(kForeman);
    // The foreman has no caches and the server is stopped, so his first load stays open and
    // nothing of the manager's lists may show.
    EXPECT_TRUE(sync->firstLoadPending());
    EXPECT_TRUE(context->stores.dati_fileshare.isEmpty());
    EXPECT_TRUE(context->stores.dati_fileshare_categorie.empty());
    EXPECT_EQ(context->stores.dati_walkabout, json(R"({"records": []})"));
}

TEST_F(Session, FirstLoadEndsWithTheLastOfTheFourListsEvenIfTheyAreEmpty)
{
    server.setList(List::Catalogue, json(R"({"tipologie": []})"));
    server.setList(List::Meetings, json(R"({"records": [], "categorie": []})"));
    bool overlay = true;

    for (const char* late : {kReadFiles, kReadCatalogue, kReadMeetings, kReadSites}) {
        for (const char* cache :
             {"fileshare.json", "walkabout_domande.json", "attendance.json", "cantieri.json"})
            store(cache, "damaged");
        restart();
        // Connected after the restart and before the session starts. From the second round on
        // `overlay` enters as false, so it is true below only if the signal came while the load
        // was pending.
        sync->controllBack_t.connect(owner, [&] { overlay = sync->firstLoadPending(); });
        server.fail(late, Fault::status(503));
        startSession();
        EXPECT_TRUE(overlay) << late;
        server.heal();
        // The late list is asked for again 10 s after its 503, and its arrival alone must end the
        // first load.
        pass(10s);
        EXPECT_FALSE(overlay) << late;
    }

    // Nor is that user locked out at the next start without a network.
    server.stop();
    restart();
    sync->startSession();
    settle();
    EXPECT_FALSE(sync->firstLoadPending());
}

using CacheAdoptionOffThread = SyncFixture;

TEST_F(CacheAdoptionOffThread, IsDroppedWhenTheLoginEndsMeanwhile)
{
    startSession(kManager);
    restart();
    logIn(kManager);
    {
        HeldWorker held(context->worker);
        sync->prepareSession();
        // The held tasks, one per thread, and the decoding of five caches waiting behind them.
        EXPECT_EQ(context->worker.underWay(), Context::kWorkerThreads + 5U);
        sync->cancelTimersAgg();
    }
    settle();
    EXPECT_EQ(context->stores.dati_fileshare, QJsonObject());
    EXPECT_EQ(context->stores.dati_walkabout, ServerStores().dati_walkabout);
    EXPECT_EQ(context->stores.dati_cantieri, QJsonObject());
    EXPECT_EQ(context->stores.dati_attendance, ServerStores().dati_attendance);
}

TEST_F(Session, EndsWithARevokedLoginWhileTheBooksGoOn)
{
    sync->startBooks();
    startSession();
    CountingView userPage;
    context->views.groups_walkabout.add(userPage);

    server.revokeLogin(kManager.username);
    // The period of the user's lists, so several timed reads may be refused together; they must
    // still cause a single logout.
    pass(70s);
    EXPECT_EQ(forcedLogouts, 1);
    EXPECT_TRUE(context->stores.dati_cantieri.isEmpty());
    EXPECT_EQ(context->stores.dati_attendance, json(R"({"records": [], "categorie": []})"));
    // The books and the catalogue outlast the login, while the user's own lists are emptied in
    // memory and kept on the disk.
    EXPECT_FALSE(context->stores.dati_libri.isEmpty());
    EXPECT_FALSE(context->stores.dati_domande_walkabout.value("tipologie").toArray().isEmpty());
    EXPECT_TRUE(holds("cantieri.json"));

    server.clearRequests();
    sync->aggiornaDatiCantieri();
    pass(200s);
    // The call for the sites sends nothing without a login. The single request is the timed one
    // for the book list, due 200 s after its first read and so about 130 s into this wait.
    EXPECT_EQ(requestsTo(kApi), 1);
    EXPECT_EQ(requestsTo(kReadBookList), 1);

    startSession();
    // The caches left on the disk let the same user start again without a new first load.
    EXPECT_FALSE(sync->firstLoadPending());
    EXPECT_EQ(userPage.refreshes, 0);
}

} // namespace
} // namespace kob::test
