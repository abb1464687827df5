/*
 * Runs one set of checks over seven list readers of Sync, then checks single reads: the query they
 * send, the profile their answers carry, answers that outlive their login, and decoding on the
 * worker. A ReaderCase tells the shared tests which method to call, which path the server then
 * sees, and where the answer ends up. The tests set a fault, start a read, let the test clock
 * pass, and compare requests, disk, store and refresh counts. A fault stays until it is replaced
 * or healed, so the order of these steps decides which requests meet it.
 */
#include "sync/sync_fixture.h"

namespace kob::test {
namespace {

// One row for the shared tests. The pointers to members are applied to the context's stores and
// views at run time, so one test body serves readers whose data lives in different places.
struct ReaderCase {
    const char* name;
    void (*read)(Sync&);
    const char* path;
    const char* cache;
    Duration period;
    // Null for the book contents; shown() then reads the cache file instead.
    QJsonObject ServerStores::*store;
    RefreshList RefreshLists::*views;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReaderCase. Without it a failure would print the bytes of the struct instead of the name.
void PrintTo(const ReaderCase& reader, std::ostream* out)
{
    *out << reader.name;
}

class EachReader : public SyncFixture, public testing::WithParamInterface<ReaderCase> {
protected:
    // The page is registered before the test body runs, so the bodies can state absolute refresh
    // counts.
    EachReader()
    {
        logIn();
        // The reader of the book contents needs a listed book to ask for; id 1 matches its cache
        // name, libro_1.json.
        context->stores.dati_libri = json(R"({"libri": [{"Libro_id": "1"}]})");
        (context->views.*reader.views).add(page);
    }

    void read()
    {
        reader.read(*sync);
        test::settle(*context);
        // Taken before the wait for the disk, so that the time this wait uses up is not added to
        // the delay that expectNextReadAfter() measures.
        answered = clock.now();
        // The copy on the disk takes frames of its own, as many as the system's syncs need.
        finishWriting();
    }

    /// From the answer of a `read` just before, or else from now.
    void expectNextReadAfter(Duration delay)
    {
        // Brackets the next read within 100 ms. For a delay of 200 s, with 50 ms already gone
        // since the answer, it passes 199.85 s and expects no request at all, then 100 ms more and
        // expects exactly one. The exchange empties `answered`, so a second call in a row counts
        // from the request that the first one ended with.
        server.clearRequests();
        pass(std::exchange(answered, std::nullopt).value_or(clock.now()) + delay - 100ms - clock.now());
        EXPECT_EQ(requestsTo(kApi), 0);
        pass(100ms);
        EXPECT_EQ(requestsTo(reader.path), 1);
    }

    /// The book contents have no store but their file.
    [[nodiscard]] QJsonObject shown() const
    {
        // Without a store the file must already exist, since the optional is dereferenced
        // unchecked; call this only after a read that was kept.
        return reader.store ? context->stores.*reader.store : json(*stored(reader.cache));
    }

    const ReaderCase& reader = GetParam();
    CountingView page;
    // Set by read() and used up by the next expectNextReadAfter().
    std::optional<Duration> answered;
};

INSTANTIATE_TEST_SUITE_P(
    , EachReader,
    testing::Values(
        ReaderCase{"Files", [](Sync& s) { s.aggiornaDatiFile(); }, kReadFiles, "fileshare.json", 200s,
                   &ServerStores::dati_fileshare, &RefreshLists::groups_fileshare},
        ReaderCase{"BookList", [](Sync& s) { s.aggiornaDatiLibri(); }, kReadBookList, "libri.json", 200s,
                   &ServerStores::dati_libri, &RefreshLists::groups_libri},
        ReaderCase{"BookContents", [](Sync& s) { s.aggiornaDatiLibri2(); }, kReadBook, "libro_1.json", 200s,
                   nullptr, &RefreshLists::groups_libri},
        ReaderCase{"Inspections", [](Sync& s) { s.aggiornaDatiWalkabout(); }, kReadInspections,
                   "walkabout.json", 70s, &ServerStores::dati_walkabout, &RefreshLists::groups_walkabout},
        ReaderCase{"Catalogue", [](Sync& s) { s.aggiornaDatiWalkaboutDomande(); }, kReadCatalogue,
                   "walkabout_domande.json", 70s, &ServerStores::dati_domande_walkabout,
                   &RefreshLists::groups_walkabout},
        ReaderCase{"Sites", [](Sync& s) { s.aggiornaDatiCantieri(); }, kReadSites, "cantieri.json", 70s,
                   &ServerStores::dati_cantieri, &RefreshLists::groups_walkabout},
        ReaderCase{"Meetings", [](Sync& s) { s.aggiornaDatiAttendance(); }, kReadMeetings, "attendance.json",
                   70s, &ServerStores::dati_attendance, &RefreshLists::groups_attendance}));

TEST_P(EachReader, KeepsTheAnswerAsReceivedAndCountsItsPeriodFromTheLastRead)
{
    // The uneven blanks, the line break and the 1.0 would not survive decoding and encoding again,
    // so equality on the disk shows that the received bytes themselves were written.
    const QByteArray answer = "{ \"z\": 1.0,\n \"libri\": [{\"Libro_id\": 1}] }";
    server.fail(reader.path, Fault::body(answer));

    read();
    EXPECT_EQ(stored(reader.cache), answer);
    EXPECT_EQ(shown(), json(answer));
    EXPECT_EQ(page.refreshes, 1);
    expectNextReadAfter(reader.period);

    // Two pulls in quick succession leave one timer.
    pass(5s);
    // A timer left over from the read 5 s ago would fire ahead of the new period and break the
    // count of zero; one timer for each of these two reads would break the count of one.
    reader.read(*sync);
    read();
    expectNextReadAfter(reader.period);
}

TEST_P(EachReader, KeepsItsListThroughEveryFailureAndTriesAgainAfterTenSeconds)
{
    read();
    const auto goodText = stored(reader.cache);
    const QJsonObject good = shown();

    // The wait after a failure is 10 s whatever the reader's own period, 70 s or 200 s.
    for (const Fault& fault : passingFaults()) {
        server.fail(reader.path, fault);
        read();
        expectNextReadAfter(10s);
    }
    server.heal();
    server.stop();
    // Three whole waits of 10 s: the attempt at the end of them still meets the stopped server, so
    // the one that succeeds is due 10 s after the restart below.
    pass(30s);
    EXPECT_EQ(stored(reader.cache), goodText);
    EXPECT_EQ(shown(), good);
    EXPECT_EQ(page.refreshes, 1);
    EXPECT_EQ(forcedLogouts, 0);

    server.start();
    expectNextReadAfter(10s);
    // One refresh for the first read and one for the recovery, although the list is the same; the
    // failures between them gave none.
    EXPECT_EQ(page.refreshes, 2);
    EXPECT_EQ(shown(), good);
}

TEST_P(EachReader, GoesOutOnceAnAttemptWhenTheConnectionDropsAfterTheRequest)
{
    server.fail(reader.path, Fault::dropAfterRequest());
    read();
    // A request silently sent again after the drop would show here as a second one, before the 10
    // s are over.
    EXPECT_EQ(requestsTo(reader.path), 1);
    pass(10s);
    EXPECT_EQ(requestsTo(reader.path), 2);
    EXPECT_EQ(page.refreshes, 0);
}

TEST_P(EachReader, GivesUpOnATrickleWhenItsTimeIsUpAndTriesAgainTenSecondsLater)
{
    server.fail(reader.path, trickle());
    reader.read(*sync);
    const Duration allowed = kTrickleTime;
    // The steps end 1 s before the limit, 9 s after it and 12 s after it. The retry is due 10 s
    // after the limit, so the first two see one request and the last sees the second begin.
    passSlowly(allowed - 1s);
    EXPECT_EQ(context->network.underWay().size(), 1U);
    passSlowly(10s);
    EXPECT_EQ(requestsTo(reader.path), 1);
    passSlowly(3s);
    // The second attempt has begun; how soon the server has it is up to real time.
    waitUntil([&] { return requestsTo(reader.path) == 2; });
    EXPECT_EQ(page.refreshes, 0);
}

TEST_P(EachReader, NeitherKeepsNorShowsAnAnswerLargerThanTheLargestAndAsksAgainLaterEachTime)
{
    read();
    const auto goodText = stored(reader.cache);
    const QJsonObject good = shown();

    // One past the limit is enough to be refused. Unlike other failures this does not bring a
    // retry after 10 s: a 70 s reader asks again after 70 s, and after the next such answer only
    // 140 s later.
    server.fail(reader.path, Fault::oversized(Network::kDefaultLargestAnswer + 1));
    read();
    expectNextReadAfter(reader.period);
    server.fail(reader.path, Fault::oversized(Network::kDefaultLargestAnswer + 1, false));
    expectNextReadAfter(2 * reader.period);
    // The request just counted still has to be answered; only then do the checks below cover the
    // second kind of oversized answer too.
    settle();
    EXPECT_EQ(stored(reader.cache), goodText);
    EXPECT_EQ(shown(), good);
    EXPECT_EQ(page.refreshes, 1);
}

TEST_P(EachReader, LogsOutOnceWhenTheLoginIsRefused)
{
    for (const char* code : {"401", "404"}) {
        // The refusal in the first round ended the login, so the second code needs a new one.
        logIn();
        forcedLogouts = 0;
        server.fail(reader.path, Fault::responseCode(code));
        // Two reads overlap here, and both may be refused; the login must still end only once.
        reader.read(*sync);
        read();
        EXPECT_EQ(forcedLogouts, 1);
        EXPECT_FALSE(holds("login.json"));
    }
}

TEST_P(EachReader, SurvivesValuesOfTheWrongType)
{
    for (const char* answer :
         {"{}", R"({"records": 5, "libri": "x", "autenticazione": {}, "tipologie": null})",
          R"({"records": [null, 1, {}, {"Fileshare_id": [], "Fileshare_c_id": {}}], "autenticazione": [7],
              "libri": [{"Libro_foto": 3, "Capitoli": [1, {"Pagine": [{"Righe": [{"Riga_foto": []}]}]}]}]})"}) {
        server.fail(reader.path, Fault::body(answer));
        read();
    }
    // All three answers are valid JSON and are taken, hence three refreshes. Three requests in
    // total mean that no malformed entry led to a further download, and the name shows that a
    // malformed "autenticazione" left the profile alone.
    EXPECT_EQ(page.refreshes, 3);
    EXPECT_EQ(requestsTo("/"), 3);
    EXPECT_EQ(context->dati_login.name(), "Giulia");
}

using Reads = SyncFixture;

TEST_F(Reads, ArePostsWithTheIdentityQueryInItsOrder)
{
    startSession();

    for (const char* path : {kReadFiles, kReadInspections, kReadCatalogue, kReadMeetings, kReadSites}) {
        const server::Request request = server.requests(path).at(0);
        EXPECT_EQ(request.method, "POST");
        // The key's +, /, & and # go out as %2B, %2F, %26 and %23. Left bare, the & would end the
        // value early and the # would cut off the rest of the query.
        EXPECT_EQ(request.target, QString(path) + "?apikey=sample%2Bkey%2Fgiulia%261%23&" + identityQuery());
        EXPECT_EQ(request.body, "");
        EXPECT_FALSE(request.headers.contains("content-type"));
    }
}

TEST_F(Reads, KeepTheProfileCurrentAcrossARestart)
{
    logIn();
    QStringList told;
    // The header's callback reads the job while it is being told, so the profile must be updated
    // before the views hear of it.
    context->views.profilo = {owner, [&] { told << "header " + context->dati_login.job(); }};
    context->views.news_feed = {owner, [&] { told << "news"; }};
    context->views.menu_princ = {owner, [&] { told << "home"; }};
    server.setProfileValue(kManager.username, "Referente_mansione", "Director");
    server.setProfileValue(kManager.username, "Aree", QJsonValue::Undefined);

    sync->aggiornaDatiCantieri();
    settle();
    EXPECT_THAT(told, testing::ElementsAre("header Director", "news", "home"));

    restart();
    EXPECT_EQ(context->dati_login.job(), "Director");
    EXPECT_FALSE(context->dati_login.hasArea(Area::Inspections));
    // The key must outlast the update of the profile, since later reads send it in their query.
    EXPECT_EQ(context->dati_login.apikey(), "sample+key/giulia&1#");
}

TEST_F(Reads, MadeForAnEarlierLoginAreDropped)
{
    logIn(kManager);
    server.fail(kApi, Fault::stall());
    sync->aggiornaDatiCantieri();
    // Makes sure that the first read reaches the server before the login is revoked, and the
    // second one after it.
    waitUntil([&] { return requestsTo(kReadSites) == 1; });
    server.revokeLogin(kManager.username);
    sync->aggiornaDatiAttendance();
    waitUntil([&] { return requestsTo(kReadMeetings) == 1; });

    sync->cancelTimersAgg();
    logIn(kForeman);
    server.heal();
    // Longer than the 70 s period, so a timer left from the first login would show up as well. The
    // late answers must neither fill the foreman's store nor log him out.
    pass(80s);

    EXPECT_TRUE(context->stores.dati_cantieri.isEmpty());
    EXPECT_FALSE(holds("cantieri.json"));
    EXPECT_EQ(context->dati_login.name(), "Tom");
    EXPECT_EQ(forcedLogouts, 0);
}

TEST_F(Reads, RefusedBeforeThereIsASceneAreOnlyRepeated)
{
    logIn();
    context->views.group_gg = {};
    server.revokeLogin(kManager.username);

    sync->aggiornaDatiCantieri();
    pass(10s);

    EXPECT_TRUE(context->dati_login.isLoggedIn());
    // One request at once and one after the 10 s of an ordinary failure; the refusal does not end
    // the login while group_gg is empty.
    EXPECT_EQ(requestsTo(kReadSites), 2);
}

class ReadDecodingOffThread : public SyncFixture {
protected:
    ReadDecodingOffThread()
    {
        logIn();
        context->views.groups_walkabout.add(page);
    }

    /// Reads the inspections, and gives what their store then holds.
    const QJsonObject& readInspections()
    {
        sync->aggiornaDatiWalkabout();
        settle();
        // A reference to the store itself, which changes with the next answer or logout; a test
        // that compares later must take a copy.
        return context->stores.dati_walkabout;
    }

    /// The logout empties the stores; the same user comes back.
    void logInAgain()
    {
        sync->cancelTimersAgg();
        logIn();
    }

    CountingView page;
};

TEST_F(ReadDecodingOffThread, AnAnswerDecodedAfterALogoutTouchesNothing)
{
    HeldWorker held(context->worker);
    sync->aggiornaDatiWalkabout();
    waitUntil([&] { return context->network.underWay().empty(); });
    // The held tasks account for one per worker thread, and the one more is the decoding queued
    // behind them.
    EXPECT_EQ(context->worker.underWay(), Context::kWorkerThreads + 1U);

    sync->cancelTimersAgg();
    held.release();
    pass(80s);
    EXPECT_FALSE(holds("walkabout.json"));
    // Compared with a fresh ServerStores because this list's empty state is an object with empty
    // "records", not an empty object.
    EXPECT_EQ(context->stores.dati_walkabout, ServerStores().dati_walkabout);
    EXPECT_EQ(page.refreshes, 0);
    EXPECT_EQ(requestsTo(kReadInspections), 1);
}

TEST_F(ReadDecodingOffThread, AnAnswerThatRepeatsTheLastIsTakenWithoutDecodingAndAChangedOneWaitsForIt)
{
    sync->aggiornaDatiWalkabout();
    settle();
    const QJsonObject first = context->stores.dati_walkabout;
    ASSERT_FALSE(viewsOf(first["records"]).empty());

    HeldWorker held(context->worker);
    sync->aggiornaDatiWalkabout();
    // The worker is still held, so a second refresh can only come from an answer taken without
    // decoding.
    waitUntil([&] { return page.refreshes == 2; });
    EXPECT_EQ(context->stores.dati_walkabout, first);

    const QByteArray changed = R"({"records": []})";
    server.fail(kReadInspections, Fault::body(changed));
    sync->aggiornaDatiWalkabout();
    waitUntil([&] { return context->network.underWay().empty(); });
    EXPECT_EQ(page.refreshes, 2);
    held.release();
    settle();
    EXPECT_EQ(page.refreshes, 3);
    EXPECT_EQ(context->stores.dati_walkabout, json(changed));
    EXPECT_EQ(stored("walkabout.json"), changed);

    // After a logout the same answer is news again: the store was emptied.
    logInAgain();
    EXPECT_EQ(readInspections(), json(changed));
}

TEST_F(ReadDecodingOffThread, AnAnswerAsTheAdoptedCacheLeavesTheStoreButFillsItAgainAfterALogout)
{
    const QJsonObject list = readInspections();
    ASSERT_FALSE(viewsOf(list["records"]).empty());
    restart();
    logIn();
    CountingView launched;
    context->views.groups_walkabout.add(launched);
    sync->prepareSession();
    settle();
    // This refresh comes from the cache adopted by prepareSession(); the read that follows adds
    // the second.
    ASSERT_EQ(launched.refreshes, 1);

    EXPECT_EQ(readInspections(), list);
    EXPECT_EQ(launched.refreshes, 2);

    // The logout empties the store, and the same answer fills it again.
    logInAgain();
    EXPECT_EQ(readInspections(), list);

    // Nor does a changed answer find the store held.
    const QByteArray changed = R"({"records": []})";
    server.fail(kReadInspections, Fault::body(changed));
    EXPECT_EQ(readInspections(), json(changed));
}

TEST_F(ReadDecodingOffThread, AnAnswerOvertakenByALaterOneIsNotTaken)
{
    const QJsonObject first = readInspections();

    // The changed answer waits for the worker; the next answer, the first again, needs no decoding.
    HeldWorker held(context->worker);
    server.fail(kReadInspections, Fault::body(R"({"records": []})"));
    sync->aggiornaDatiWalkabout();
    waitUntil([&] { return context->network.underWay().empty(); });
    server.heal();
    sync->aggiornaDatiWalkabout();
    waitUntil([&] { return page.refreshes == 2; });

    held.release();
    settle();
    // Once released, the older answer is decoded but must be dropped: store, file and refresh
    // count stay as the later answer left them.
    EXPECT_EQ(context->stores.dati_walkabout, first);
    EXPECT_EQ(json(stored("walkabout.json").value_or("")), first);
    EXPECT_EQ(page.refreshes, 2);
}

} // namespace
} // namespace kob::test
