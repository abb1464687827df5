/*
 * Covers the files in the app's data folder: who may open them, how a photo is saved along with
 * its record, how the login is sealed, and how downloads land. The tests run on a context
 * connected to a test server, and `openContext` builds a new context over the same folder, as a
 * restart would. Download tests start a fetch and then let the clock, the network, the disk's
 * thread or the worker go on by turns, to catch a file at each stage before it takes its name.
 */
#include "platform/startup_error.h"
#include "state/new_photo.h"
#include "support/pictures.h"
#include "support/served_context.h"

#include <QDir>

#include <latch>

namespace kob::test {
namespace {

const QByteArray kLoginAnswer = R"({ "autenticazione": [{"apikey": "top-secret", "Referente_id": "11"}] })";

using Documents = ServedContext;

TEST_F(Documents, AreClosedToEverybodyButTheirOwner)
{
    // The login, the list and the download each leave one of the files named below, so that files
    // from different ways of writing are looked at.
    ASSERT_EQ(context->dati_login.logIn(kLoginAnswer), LoginRecord::Taken::Yes);
    store("cantieri.json", "{}");
    context->downloader.fetch(owner, {"/site.css", FileName::outside("site.css")});
    settle();

    constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                             QFile::WriteOther | QFile::ExeOther;
    // The empty name stands for the data folder itself.
    for (const char* name : {"", "lock", "key", "documents", "documents/kob_orvane.db",
                             "documents/login.json", "documents/cantieri.json", "documents/site.css"}) {
        const QFileInfo file(folder.filePath("app/") + name);
        // Existence is checked as well, since a missing file has no permissions at all and would
        // pass.
        EXPECT_TRUE(file.exists() && !(file.permissions() & kOthers)) << name;
    }
}

TEST_F(Documents, ARecordNeverNamesAPhotoThatWasNotSavedWithIt)
{
    const FileName name = FileName::own("1000.jpg");
    // In the first case the record already names this photo, so the old picture must stay until
    // the record is written. In the second it names none yet, so the new picture has to be in
    // place before the record that will name it.
    for (const auto& [namedSoFar, whileWriting] : {std::pair{name, "earlier"}, {FileName(), "new"}}) {
        store(name.text(), "earlier");
        auto photo = NewPhoto::store(context->documents, name, "new");
        std::optional<QByteArray> seen;
        EXPECT_TRUE(photo->saveWith(context->documents, namedSoFar, [&] {
            // This runs at the moment the record is written, and so sees what a record would point
            // to if the app stopped right here.
            seen = stored(name.text());
            return true;
        }));
        EXPECT_EQ(seen, whileWriting);
        EXPECT_EQ(stored(name.text()), "new");
    }
}

TEST_F(Documents, AreUsedByOneAppAtATime)
{
    // The fixture's context already has this folder in use, so a second claim on it must throw.
    EXPECT_THROW(DocumentsFolder(context->settings.dataFolder, {}), StartupError);
}

TEST_F(Documents, TheLoginIsEncryptedAndReadsBackAsItWasReceived)
{
    ASSERT_EQ(context->dati_login.logIn(kLoginAnswer), LoginRecord::Taken::Yes);
    EXPECT_FALSE(stored("login.json").value().contains("top-secret"));

    // The new context has nothing in memory and must open the login from the disk with the stored
    // key.
    openContext();
    EXPECT_EQ(context->documents.readProtected(FileName::own("login.json")), kLoginAnswer);
    EXPECT_TRUE(context->dati_login.owns(json(R"({"autenticazione": [{"Referente_id": "11"}]})")));
    // Owners are compared with their type: the number 11 is not the text "11" that the login
    // holds.
    EXPECT_FALSE(context->dati_login.owns(json(R"({"autenticazione": [{"Referente_id": 11}]})")));
}

TEST_F(Documents, ALoginThatCannotBeDecryptedMeansLoggedOut)
{
    ASSERT_EQ(context->dati_login.logIn(kLoginAnswer), LoginRecord::Taken::Yes);
    const QByteArray sealed = stored("login.json").value();

    // One lacks its last byte, one is only three bytes long, and the last is plain JSON without
    // its closing brace, which was never sealed.
    for (const QByteArray& damaged : {sealed.chopped(1), sealed.left(3), kLoginAnswer.chopped(2)}) {
        store("login.json", damaged);
        openContext();
        EXPECT_FALSE(context->dati_login.isLoggedIn());
    }

    store("login.json", sealed);
    // The sealed login is intact this time, but the key that opens it is gone.
    ASSERT_TRUE(QFile::remove(DocumentsFolder::keyFile(context->settings.dataFolder)));
    openContext();
    EXPECT_FALSE(context->dati_login.isLoggedIn());
}

/// Each lands through the disk queue's thread, and a picture is decoded on the worker's.
class DownloadsOffThread : public ServedContext {
protected:
    DownloadsOffThread() { server.putFile("/d/big", content); }

    void fetch(const QString& name, Downloader::Priority priority = Downloader::Priority::Background,
               Downloader::Content content = Downloader::Content::Document)
    {
        context->downloader.fetch(owner,
                                  {.serverPath = "/d/" + name,
                                   .name = FileName::outside(name),
                                   .priority = priority,
                                   .onProgress = [this](qint64 bytes, qint64) { received = bytes; },
                                   .onOutcome = [this](bool succeeded) { outcomes.push_back(succeeded); },
                                   .content = content});
    }

    void fetchPicture(const QString& name)
    {
        fetch(name, Downloader::Priority::OnScreen, Downloader::Content::Picture);
    }

    // Ten characters 300,000 times make 3,000,000 bytes, enough for a download to be caught
    // halfway.
    const QByteArray content = QByteArray("0123456789").repeated(300'000);
    qint64 received = 0;
    std::vector<bool> outcomes;
};

TEST_F(DownloadsOffThread, OneServesAllWhoAskAndGoesOnWhenSomeAreGone)
{
    fetch("big");
    // This withdraws only the first asker, whose outcome is never told. The two that follow are
    // served by the same single request.
    owner.cancel();
    fetch("big");
    fetch("big", Downloader::Priority::OnScreen);
    settle();

    EXPECT_EQ(stored("big"), content);
    EXPECT_THAT(outcomes, testing::ElementsAre(true, true));
    EXPECT_EQ(requestsTo("/d/"), 1);
}

TEST_F(DownloadsOffThread, AnErrorPageOrHalfAFileLeavesNothingBehind)
{
    for (const Fault& fault :
         {Fault::status(404), Fault::status(500), Fault::status(304), Fault::cutShort()}) {
        server.fail("/d/", fault);
        fetch("big");
        settle();
    }
    server.fail("/d/", Fault::stallHalfway());
    received = 0;
    fetch("big");
    // The stall must come after some bytes are in; otherwise there would be no half file to clean
    // up.
    waitUntil([&] { return received > 0; });
    EXPECT_FALSE(holds("big"));
    // No real time is waited: moving the clock by the stall timeout ends the download as the fifth
    // failure, after the four of the loop.
    clock.advance(Network::kStallTimeout);

    EXPECT_EQ(outcomes, std::vector(5, false));
    EXPECT_FALSE(holds("big"));
    EXPECT_TRUE(QDir(folder.filePath("app/scratch")).isEmpty());
}

TEST_F(DownloadsOffThread, TakeTheirNamesOnlyOnceTheDiskHoldsThemAndNeverOnceAbandoned)
{
    std::optional<HeldWorker> held(context->diskThread);
    fetch("big");
    // Only the network is settled here. The disk's thread is still held, so the file has come in
    // full but stays in landing without its name.
    test::settle(context->network);
    EXPECT_FALSE(holds("big"));
    EXPECT_EQ(context->downloader.landing(), 1U);
    held.reset();
    finishWriting();
    EXPECT_EQ(stored("big"), content);

    server.putFile("/d/other", content);
    held.emplace(context->diskThread);
    fetch("other");
    test::settle(context->network);
    // Everything has arrived by now and only the disk is missing. Giving up at this point must
    // still keep the name free, remove the draft and tell no outcome.
    context->downloader.abandon(FileName::outside("other"));
    held.reset();
    finishWriting();
    EXPECT_FALSE(holds("other"));
    EXPECT_THAT(outcomes, testing::ElementsAre(true));
    EXPECT_TRUE(QDir(folder.filePath("app/scratch")).isEmpty());
}

TEST_F(DownloadsOffThread, APictureOnScreenOvertakesTheDocumentsThatWait)
{
    // Twenty stalled documents fill the network's places, so the first request for "big" has to
    // wait behind them.
    server.fail("/d/slow", Fault::stall());
    for (int i = 0; i < 20; ++i)
        fetch("slow" + QString::number(i));
    fetch("big");

    // Asking again with a higher priority moves up the download that already waits, without a
    // second request: 22 askers hear an outcome, but the server sees 20 + 1 requests.
    fetch("big", Downloader::Priority::OnScreen);
    stepUntil([&] { return holds("big"); });

    server.heal();
    settle();
    EXPECT_EQ(outcomes.size(), 22U);
    EXPECT_EQ(requestsTo("/d/"), 21);
}

TEST_F(DownloadsOffThread, APictureIsKeptOnlyOnceItDecodesAndNotOnceAbandonedMeanwhile)
{
    server.putFile("/d/a.png", threeSquares("PNG"));
    // Without its last 40 bytes the picture does not decode whole, though its answer is complete
    // as far as the server is concerned.
    server.putFile("/d/b.png", threeSquares("PNG").chopped(40));
    fetchPicture("a.png");
    fetchPicture("b.png");
    settle();
    EXPECT_EQ(stored("a.png"), threeSquares("PNG"));
    EXPECT_FALSE(holds("b.png"));
    // The order is left open, since the two pictures are decoded on worker threads and either may
    // finish first.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(true, false));

    // Its bytes are all in, and it waits for the worker, which is busy.
    const auto busy = std::make_shared<std::latch>(1);
    for (int thread = 0; thread < Context::kWorkerThreads; ++thread)
        context->worker.run<bool>(
            owner, [busy] { return busy->wait(), true; }, [](bool) {});
    server.putFile("/d/c.png", threeSquares("PNG"));
    fetchPicture("c.png");
    // The jobs that block the worker account for kWorkerThreads. The one beyond them is the
    // decoding of c.png, now waiting its turn.
    waitUntil([&] { return context->worker.underWay() == Context::kWorkerThreads + 1; });
    context->downloader.abandon(FileName::outside("c.png"));
    server.fail("/d/slow", Fault::stall());
    for (int i = 0; i < 5; ++i)
        fetch("slow" + QString::number(i));
    // Three of the five documents are under way and the other two wait. The picture, whose bytes
    // are in, takes up no connection.
    EXPECT_EQ(context->network.underWay().size(), 3U);

    busy->count_down();
    server.heal();
    settle();
    EXPECT_FALSE(holds("c.png"));
    // Two outcomes from the first pictures and five from the slow documents make seven. The
    // abandoned picture tells none.
    EXPECT_EQ(outcomes.size(), 7U);
    EXPECT_TRUE(QDir(folder.filePath("app/scratch")).isEmpty());
}

} // namespace
} // namespace kob::test
