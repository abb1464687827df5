/*
 * Checks how the book list, the books' contents and their pictures are requested from a test
 * server, kept on the disk and loaded back. The fixture publishes two books, and its tests start a
 * read, let time pass with `settle` or `pass`, and then compare the requests made with the files
 * held. Request counts add up within a test until `clearRequests`, so a later number includes the
 * earlier ones. The last test needs no server: it loads a stored book through the worker.
 */
#include "support/pictures.h"
#include "sync/sync_fixture.h"

namespace kob::test {
namespace {

class Books : public SyncFixture {
protected:
    Books()
    {
        // The two row pictures called row.png would be kept under one file name, so a single
        // request for them is expected. `Riga_foto2` and the empty paths lead to no request at
        // all.
        server.setList(List::Books, json(R"({"libri": [
            {"Libro_id": "1", "Libro_foto": "/p/cover.png", "Capitoli": [{"Pagine": [{"Righe": [
                {"Riga_foto": "/p/row.png", "Riga_foto2": "/p/second.png"},
                {"Riga_foto": "/p/other/row.png"}, {"Riga_foto": ""}]}]}]},
            {"Libro_id": "a&b", "Libro_foto": ""}]})"));
        server.putFile("/p/cover.png", cover);
        server.putFile("/p/row.png", row);
    }

    const QByteArray cover = threeSquares("PNG");
    // JPEG bytes behind a .png path: the picture has to be accepted for its content, not its
    // extension.
    const QByteArray row = threeSquares("JPEG");

    [[nodiscard]] QStringList targets() const
    {
        QStringList targets;
        for (const server::Request& request : server.requests())
            targets << request.target;
        return targets;
    }
};

TEST_F(Books, ComeWithoutALoginTheListFirstAndTheContentsAtTheNextStart)
{
    sync->startBooks();
    settle();
    EXPECT_THAT(targets(), testing::ElementsAre(kReadBookList, "/p/cover.png"));
    EXPECT_EQ(stored("cover.png"), cover);

    restart();
    server.clearRequests();
    sync->startBooks();
    settle();
    // The contents are read for the list kept by the first start. The cover is not asked for again
    // because its file is already there.
    EXPECT_THAT(targets(),
                testing::UnorderedElementsAre(kReadBookList, QString(kReadBook) + "?libroid=1",
                                              QString(kReadBook) + "?libroid=a%26b", "/p/row.png"));
    EXPECT_TRUE(holds("libro_1.json"));
    EXPECT_TRUE(holds("libro_a&b.json"));
    EXPECT_EQ(stored("row.png"), row);
}

TEST_F(Books, OneIsReadAloneIntoTheFileThatItsAnswerNamesAndThenAllAreTimed)
{
    sync->startBooks();
    settle();
    // The answer names another id than the one asked for, which shows which of the two chooses the
    // file.
    server.fail(kReadBook, Fault::body(R"({"libri": [{"Libro_id": "../7"}]})"));

    sync->aggiornaDatiLibri2("1");
    settle();
    EXPECT_EQ(requestsTo(kReadBook), 1);
    EXPECT_FALSE(holds("libro_1.json"));
    EXPECT_TRUE(context->documents.contains(bookFileName("../7")));

    pass(200s);
    // One request for the single book, then one for each of the two books on the list: 1 + 2 = 3.
    EXPECT_EQ(requestsTo(kReadBook), 3);
}

TEST_F(Books, RefusedWithNobodyLoggedInAreOnlyReadAgain)
{
    context->views.group_gg = {owner, [this] { ++forcedLogouts; }};
    server.fail(kReadBookList, Fault::responseCode("401"));

    sync->startBooks();
    pass(20s);

    EXPECT_EQ(requestsTo(kReadBookList), 3);
    EXPECT_EQ(forcedLogouts, 0);
}

TEST_F(Books, APictureThatFailsIsTriedAFewTimesAndAgainAtTheNextRead)
{
    server.fail("/p/", Fault::status(404));
    sync->startBooks();
    pass(9s);
    EXPECT_EQ(requestsTo("/p/"), 1);
    pass(190s);
    // Five tries are used up by 199 s. The read at 200 s starts afresh, so one more second is
    // enough below.
    EXPECT_EQ(requestsTo("/p/"), 5);
    EXPECT_FALSE(holds("cover.png"));

    server.heal();
    pass(1s);
    EXPECT_EQ(stored("cover.png"), cover);
}

TEST_F(Books, APictureIsKeptOnlyWhenItDecodesAndWithoutALengthOnlyWhenTwoAnswersEndAtTheSameByte)
{
    server.putFile("/p/row.png", cover.chopped(40));
    server.fail("/p/cover.png", Fault::cutWithoutLength());
    sync->startBooks();
    pass(100s);
    EXPECT_EQ(requestsTo("/p/cover.png"), 5);
    EXPECT_FALSE(holds("cover.png"));

    server.fail("/p/", Fault::withoutLength());
    sync->aggiornaDatiLibri();
    pass(10s);
    // The five cut answers count too; two complete ones that end at the same byte make it 7.
    EXPECT_EQ(requestsTo("/p/cover.png"), 7);
    EXPECT_EQ(stored("cover.png"), cover);

    // Damaged on the server, with a length or without.
    sync->aggiornaDatiLibri2();
    pass(100s);
    EXPECT_EQ(requestsTo("/p/row.png"), 5);
    server.heal();
    sync->aggiornaDatiLibri2();
    pass(100s);
    EXPECT_EQ(requestsTo("/p/row.png"), 10);
    EXPECT_FALSE(holds("row.png"));
}

TEST_F(Books, ACoverIsAskedForByItsPathAndItsQueryWhateverSignsTheyHold)
{
    const QString path = "/p/site #3?v=100%.png";
    server.setList(List::Books,
                   QJsonObject{{"libri", QJsonArray{QJsonObject{{"Libro_id", "1"}, {"Libro_foto", path}}}}});
    server.putFile("/p/site #3", cover);
    sync->startBooks();
    settle();

    const std::vector<server::Request> asked = server.requests("/p/");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].target, "/p/site%20%233?v=100%25.png");
    EXPECT_EQ(asked[0].path, "/p/site #3");
    // The name that such a picture has always had on the disk.
    EXPECT_EQ(stored("site #3?v=100%.png"), cover);
}

using BookLoadingOffThread = SyncFixture;

TEST_F(BookLoadingOffThread, DecodesTheFileOnceAndTellsTheViews)
{
    CountingView page;
    context->views.groups_libri.add(page);
    store("libro_1.json", R"({"libri": [{"Libro_id": "1", "Libro_titolo": "Site safety"}]})");

    sync->loadBook("2");
    EXPECT_EQ(context->worker.underWay(), 0U);
    {
        HeldWorker held(context->worker);
        sync->loadBook("1");
        sync->loadBook("1");
        // The held worker accounts for `kWorkerThreads` jobs, so the two calls for book 1 have
        // added just one.
        EXPECT_EQ(context->worker.underWay(), Context::kWorkerThreads + 1U);
        EXPECT_FALSE(context->stores.bookContents.contains("1"));
    }
    settle();
    EXPECT_EQ(context->stores.bookContents.value("1"),
              json(R"({"Libro_id": "1", "Libro_titolo": "Site safety"})"));
    EXPECT_EQ(page.refreshes, 1);

    // Once kept, the book is what the reads bring, not what the file holds.
    store("libro_1.json", "{}");
    sync->loadBook("1");
    settle();
    EXPECT_EQ(context->stores.bookContents.value("1").value("Libro_titolo"), "Site safety");
    EXPECT_EQ(page.refreshes, 1);
}

} // namespace
} // namespace kob::test
