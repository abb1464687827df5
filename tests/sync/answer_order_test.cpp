#include "state/new_file_marks.h"
#include "support/full_disk.h"
#include "support/held_memory.h"
#include "sync/sync_fixture.h"

namespace kob::test {
namespace {

using testing::UnorderedElementsAre;

class AnswersOffThread;

/// An order in which answers come, are decoded and reach the disk, forced by holding the worker or the disk,
/// and what the user then meets.
struct Order {
    const char* name;
    void (AnswersOffThread::*happen)();
};

void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.name;
}

class AnswersOffThread : public SyncFixture, public testing::WithParamInterface<Order> {
public:
    /// Two file-share lists decode at once: the second, the first less a file, is decoded while the first
    /// waits to be taken in.
    void twoListsDecodeAtOnce()
    {
        logIn();
        publish({"1", "2"});
        HeldWorker first(context->worker);
        readFilesAndWait();
        HeldWorker second(context->worker);
        publish({"1"});
        readFilesAndWait();
        first.release();
        // Only the second list, behind the second hold, is left to decode.
        waitUntil([&] { return context->worker.underWay() == Context::kWorkerThreads + 1U; });
        second.release();
        settle();

        EXPECT_THAT(marks(), UnorderedElementsAre("1"));
        EXPECT_EQ(sharedFiles(context->stores).size(), 1U);
    }

    /// A 502 comes while the good answer before it is still being decoded.
    void aFailureComesJustAfterAGoodAnswer()
    {
        logIn();
        context->views.groups_walkabout.add(page);
        // Long enough to be decoded well after the failure.
        QJsonArray records;
        for (int id = 0; id < 20'000; ++id)
            records << QJsonObject{{"Checklist_id", id}, {"Checklist_pk", "Block " + QString::number(id)}};
        const QJsonObject list{{"records", records}};
        server.fail(kReadInspections, Fault::body(encode(list)));

        HeldWorker held(context->worker);
        sync->aggiornaDatiWalkabout();
        waitUntil([&] { return context->network.underWay().empty(); });
        server.fail(kReadInspections, Fault::status(502));
        sync->aggiornaDatiWalkabout();
        waitUntil([&] { return context->network.underWay().empty(); });
        held.release();
        settle();

        EXPECT_EQ(context->stores.dati_walkabout, list);
        EXPECT_EQ(page.refreshes, 1);
    }

    /// Offline, a login ends while its cached lists are being decoded, and the next begins.
    void anAdoptionOutlivesItsLogin()
    {
        startSession();
        const ServerStores online = context->stores;
        server.stop();
        restart();
        logIn();

        HeldWorker held(context->worker);
        sync->prepareSession();
        sync->cancelTimersAgg();
        logIn();
        sync->prepareSession();
        held.release();
        settle();

        EXPECT_EQ(context->stores.dati_cantieri, online.dati_cantieri);
        EXPECT_FALSE(sync->firstLoadPending());
    }

    /// An answer that the worker finds to be the adopted list comes back after another list has replaced
    /// it, so that it is decoded again; a third answer, newer than both, is decoded meanwhile.
    void anAnswerIsDecodedASecondTime()
    {
        logIn();
        publish({"1"});
        readFiles();
        restart();
        logIn();
        sync->prepareSession();
        settle();

        HeldWorker first(context->worker);
        publish({"1", "2"});
        readFilesAndWait();
        HeldWorker second(context->worker);
        publish({"1"});
        readFilesAndWait();
        HeldWorker third(context->worker);
        publish({"1", "3"});
        readFilesAndWait();

        first.release();
        waitUntil([&] { return context->worker.underWay() == 2 * Context::kWorkerThreads + 2U; });
        // The list of "1" and "2" is taken in, a frame after its marks.
        stepUntil([&] { return sharedFiles(context->stores).size() == 2; });
        // The second decoding of the list of "1" is to wait behind this.
        HeldWorker fourth(context->worker);
        second.release();
        // The worker is done with the list of "1" once its threads are both held again; it comes back before
        // the list of "1" and "3", which has yet to start.
        waitUntil([&] { return third.isHolding(); });
        third.release();
        stepUntil([&] {
            return sharedFiles(context->stores).size() == 2 && sharedFiles(context->stores)[1].id() == "3";
        });
        fourth.release();
        settle();

        const std::vector<SharedFile> files = sharedFiles(context->stores);
        ASSERT_EQ(files.size(), 2U);
        EXPECT_EQ(files[1].id(), "3");
    }

    /// A user logs out after a long list has come.
    void aLogoutFollowsALongList()
    {
        logIn();
        QJsonArray records;
        for (int id = 0; id < 50'000; ++id)
            records << QJsonObject{{"Checklist_id", id}, {"Checklist_pk", "Block " + QString::number(id)}};
        // The server adds its block, which repeats the key.
        server.setList(List::Inspections, {{"records", records}});
        const qint64 size = encode(QJsonObject{{"records", records}}).size();
        records = {};

        const qint64 before = heldMemory();
        sync->aggiornaDatiWalkabout();
        settle();
        ASSERT_EQ(context->stores.dati_walkabout["records"].toArray().size(), 50'000);
        sync->cancelTimersAgg();
        settle();
        stepUntil([&] { return !context->disposal.isUnderWay(); });

        // Neither the answer, nor its text as it was kept, nor its data.
        EXPECT_LT(heldMemory() - before, size / 2);

        // Nor the body that it came as, with the key, nor the text that it was kept as: the same user, with
        // the same key, gets the same answer again, and it is decoded and fills the store as it did the first
        // time.
        logIn();
        HeldWorker held(context->worker);
        sync->aggiornaDatiWalkabout();
        waitUntil([&] { return context->network.underWay().empty(); });
        EXPECT_EQ(context->worker.underWay(), Context::kWorkerThreads + 1U);
        held.release();
        settle();
        EXPECT_EQ(context->stores.dati_walkabout["records"].toArray().size(), 50'000);
    }

    /// The app stops after a file-share list's marks are written and before its copy has its name; at the
    /// next launch the server withdraws the file that the list brought.
    void theAppStopsBeforeTheCopyIsNamed()
    {
        logIn();
        publish({"1"});
        readFiles();
        publish({"1", "2"});
        {
            HeldWorker disk(context->diskThread);
            sync->aggiornaDatiFile();
            stepUntil([&] { return sharedFiles(context->stores).size() == 2; });
            ASSERT_THAT(marks(), UnorderedElementsAre("1", "2"));
            disk.release();
            restart();
        }
        ASSERT_EQ(viewsOf(json(stored("fileshare.json").value_or(""))["records"]).size(), 1U);

        logIn();
        context->views.groups_fileshare.add(page);
        publish({"1"});
        sync->startSession();
        settle();

        EXPECT_THAT(marks(), UnorderedElementsAre("1"));
        Connection db = context->database.open();
        EXPECT_EQ(new_files::countAll(db), 1);
    }

    /// The disk refuses a list's copy once, and the server then repeats the list.
    void theDiskRefusesACopyOnce()
    {
        logIn();
        sync->aggiornaDatiWalkabout();
        settle();
        const QByteArray older = stored("walkabout.json").value_or("");
        const QJsonArray newer{QJsonObject{{"Checklist_id", 7}}};
        server.setList(List::Inspections, {{"records", newer}});
        {
            const FullDisk full;
            sync->aggiornaDatiWalkabout();
            settle();
        }
        ASSERT_EQ(stored("walkabout.json"), older);

        sync->aggiornaDatiWalkabout();
        settle();
        EXPECT_EQ(json(stored("walkabout.json").value_or(""))["records"], newer);

        // Offline, the next launch shows what the server last sent.
        server.stop();
        restart();
        logIn();
        sync->startSession();
        settle();
        EXPECT_EQ(context->stores.dati_walkabout["records"], newer);
    }

protected:
    void publish(std::initializer_list<const char*> ids)
    {
        QJsonArray records;
        for (const char* id : ids) {
            const QString path = QString("/d/") + id;
            server.putFile(path, "%PDF");
            records << QJsonObject{{"Fileshare_id", id},
                                   {"Fileshare_nome", "doc"},
                                   {"Fileshare_estensione", "pdf"},
                                   {"Fileshare_percorso", path},
                                   {"Fileshare_data_modifica", "1"},
                                   {"Fileshare_tipo", "G"},
                                   {"Fileshare_livello", "1"},
                                   {"Fileshare_c_id", "3"}};
        }
        server.setList(List::Files, {{"records", records}});
    }

    void readFiles()
    {
        sync->aggiornaDatiFile();
        settle();
    }

    /// Reads the file share until its answer has come, and is on the worker.
    void readFilesAndWait()
    {
        sync->aggiornaDatiFile();
        waitUntil([&] { return context->network.underWay().empty(); });
    }

    [[nodiscard]] QStringList marks() const
    {
        Connection db = context->database.open();
        const QSet<QString> ids = new_files::markedIds(db);
        return {ids.begin(), ids.end()};
    }

    CountingView page;
};

TEST_P(AnswersOffThread, AreTakenInTheOrderInWhichTheyCame)
{
    (this->*GetParam().happen)();
}

INSTANTIATE_TEST_SUITE_P(
    , AnswersOffThread,
    testing::Values(
        Order{"TwoListsDecodeAtOnce", &AnswersOffThread::twoListsDecodeAtOnce},
        Order{"AFailureComesJustAfterAGoodAnswer", &AnswersOffThread::aFailureComesJustAfterAGoodAnswer},
        Order{"AnAdoptionOutlivesItsLogin", &AnswersOffThread::anAdoptionOutlivesItsLogin},
        Order{"AnAnswerIsDecodedASecondTime", &AnswersOffThread::anAnswerIsDecodedASecondTime},
        Order{"ALogoutFollowsALongList", &AnswersOffThread::aLogoutFollowsALongList},
        Order{"TheAppStopsBeforeTheCopyIsNamed", &AnswersOffThread::theAppStopsBeforeTheCopyIsNamed},
        Order{"TheDiskRefusesACopyOnce", &AnswersOffThread::theDiskRefusesACopyOnce}),
    [](const testing::TestParamInfo<Order>& order) { return std::string(order.param.name); });

/// The largest answer that these tests take.
constexpr qint64 kLargest = 1 << 20;

class OversizedAnswers : public SyncFixture {
protected:
    OversizedAnswers()
    {
        largestAnswer = kLargest;
        restart();
        logIn();
        context->views.groups_walkabout.add(page);
    }

    /// Lets `wait` pass, and tells whether the path was asked for, once a request, in its last second alone.
    bool askedAgainAfter(Duration wait, const char* path = kReadSites, int requests = 1)
    {
        const int before = requestsTo(path);
        pass(wait - 1s);
        const bool quiet = requestsTo(path) == before;
        pass(1s);
        return quiet && requestsTo(path) == before + requests;
    }

    CountingView page;
};

TEST_F(OversizedAnswers, AreAskedForLessAndLessOftenAndTakenInOnceSmallAgain)
{
    server.fail(kReadSites, Fault::oversized(2 * kLargest));
    testing::internal::CaptureStderr();
    sync->aggiornaDatiCantieri();
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("/API/v1.4/cantieri/ is refused for its size, 2.0 MB or more"));

    // At the next timed read, and then twice as late each time: five requests in some eighteen minutes.
    for (const Duration wait : {70s, 140s, 280s, 560s})
        EXPECT_TRUE(askedAgainAfter(wait));
    EXPECT_EQ(requestsTo(kReadSites), 5);
    EXPECT_EQ(page.refreshes, 0);

    server.heal();
    EXPECT_TRUE(askedAgainAfter(1120s));
    EXPECT_EQ(page.refreshes, 1);
    EXPECT_EQ(context->stores.dati_cantieri["cantieri"], server.list(List::Sites)["cantieri"]);

    // Once taken in, the list is read at its period again, and a refusal starts again from there.
    server.fail(kReadSites, Fault::oversized(2 * kLargest, false));
    EXPECT_TRUE(askedAgainAfter(70s));
    EXPECT_TRUE(askedAgainAfter(70s));
    EXPECT_TRUE(askedAgainAfter(140s));
}

TEST_F(OversizedAnswers, AfterAnHourAreAskedForEverySixHoursAndAtAPull)
{
    server.fail(kReadSites, Fault::oversized(2 * kLargest));
    sync->aggiornaDatiCantieri();
    settle();
    for (const Duration wait : {70s, 140s, 280s, 560s, 1120s, 2240s})
        EXPECT_TRUE(askedAgainAfter(wait));

    // A list's bound in transfer four times a day, rather than every hour.
    testing::internal::CaptureStderr();
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_TRUE(askedAgainAfter(6h));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("asked for again in 21600 s"));

    // A pull asks at once, and moves the next read, which comes as late as before.
    pass(1h);
    const int before = requestsTo(kReadSites);
    sync->aggiornaDatiCantieri();
    settle();
    EXPECT_EQ(requestsTo(kReadSites), before + 1);
    EXPECT_TRUE(askedAgainAfter(6h));
    EXPECT_EQ(page.refreshes, 0);
}

TEST_F(OversizedAnswers, OfOneReadMoveItsNextReadOnce)
{
    context->stores.dati_libri = json(R"({"libri": [{"Libro_id": "1"}, {"Libro_id": "2"}]})");
    server.fail(kReadBook, Fault::oversized(2 * kLargest));
    testing::internal::CaptureStderr();
    sync->aggiornaDatiLibri2();
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("it is asked for again in 200 s"));
    EXPECT_THAT(log, testing::HasSubstr("it is asked for again at the read already due in 200 s"));

    // Each read doubles the wait once, however many of its books are refused.
    for (const Duration wait : {200s, 400s})
        EXPECT_TRUE(askedAgainAfter(wait, kReadBook, 2));
}

} // namespace
} // namespace kob::test
