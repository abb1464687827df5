/*
 * Covers the shared file list from its arrival to the documents on the disk: filtering by the
 * user's level, marking what is new, taking the list into the store and downloading. The order
 * matters throughout: marks are written first, the list enters the store a frame later, and only
 * then do downloads start. `publish` changes just the server, while `read` also has the list
 * fetched and taken in. Progress lives in `in_download`, where an entry stays at 0 while a failed
 * download waits for its next try and goes away once the file has arrived.
 */
#include "state/new_file_marks.h"
#include "sync/sync_fixture.h"

namespace kob::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Served at "/d/<id>-<version>" and kept as "<id>_doc.pdf".
struct Document {
    // Comes first so that `{"1"}` is enough for a document whose other values don't matter.
    QString id;
    QString type = "G";
    QString level = "1";
    QString category = "3";
    // Serves as the end of the path, the modification date and the file's content alike, so a new
    // version changes all three and the stored bytes tell which one arrived.
    QString version = "first";
    /// The record's `Fileshare_dimensione`, if any.
    QJsonValue size = QJsonValue::Undefined;
};

/// What "/d/1-first" holds in the tests of answers without a length of their own.
const QByteArray kLongDocument = QByteArray("%PDF-1.4 ").repeated(22'582);

class FileShare : public SyncFixture {
protected:
    FileShare()
    {
        // With level 2 the user sees documents of levels 1 and 2 but not of level 3. The default
        // level of `Document` is therefore visible.
        server.setProfileValue(kManager.username, "Referente_livello", "2");
        logIn();
    }

    void publish(const std::vector<Document>& documents)
    {
        QJsonArray records;
        for (const Document& document : documents) {
            const QString path = "/d/" + document.id + '-' + document.version;
            // Replaces whatever was served at this path. A test that wants other content has to
            // call `putFile` after `publish`.
            server.putFile(path, document.version.toUtf8());
            QJsonObject record{{"Fileshare_id", document.id},
                               {"Fileshare_nome", "doc"},
                               {"Fileshare_estensione", "pdf"},
                               {"Fileshare_percorso", path},
                               {"Fileshare_data_modifica", document.version},
                               {"Fileshare_tipo", document.type},
                               {"Fileshare_livello", document.level},
                               {"Fileshare_c_id", document.category},
                               {"Fileshare_c_nome", "Category " + document.category}};
            // Without a size the key is left out, which is a different case from an empty string.
            if (!document.size.isUndefined())
                record["Fileshare_dimensione"] = document.size;
            records << record;
        }
        server.setList(List::Files, {{"records", records}});
    }

    void read(const std::vector<Document>& documents)
    {
        publish(documents);
        sync->aggiornaDatiFile();
        settle();
    }

    /// Reads a list of document "1" and leaves its download hanging at 50 %.
    void hangHalfway(const DocumentFetcher::Progress& progress)
    {
        // Four bytes, so that a stall after two of them reports exactly 50. Five bytes could not
        // give that number.
        publish({{.id = "1", .version = "old!"}});
        server.fail("/d/1-old!", Fault::stallHalfway());
        sync->aggiornaDatiFile();
        stepUntil([&] { return progress.value("1") == 50; });
    }

    /// Changes document "1" while the download of its old version hangs, and then lets that end.
    void overtakeWithANewVersion()
    {
        publish({{.id = "1", .version = "new"}});
        sync->aggiornaDatiFile();
        // The new version has to be on the disk before the server heals; otherwise the old
        // download would not be the last to end.
        stepUntil([&] { return holds("1_doc.pdf"); });
        server.heal();
        settle();
    }

    [[nodiscard]] QStringList marks() const
    {
        QStringList marks;
        // Read from the database rather than the store, since marks are there a frame before their
        // list is taken in.
        for (const Connection::Row& row :
             context->database.open().rows("SELECT * FROM new_files ORDER BY id"))
            marks << row[0].toString() + " in " + row[1].toString();
        return marks;
    }
};

TEST_F(FileShare, FirstReadMarksAndFetchesWhatTheUserMaySee)
{
    // Document 2 is above the user's level and is neither marked nor fetched. The type F, the
    // level that is no number and the id that is no number still allow a download, but no mark.
    read({{.id = "1", .level = "2", .category = "10"},
          {.id = "2", .level = "3"},
          {.id = "3", .type = "F", .category = "7"},
          {.id = "4", .level = "any"},
          {.id = "no number"},
          {.id = "6"}});

    EXPECT_THAT(marks(), ElementsAre("1 in 10", "6 in 3"));
    for (const char* name : {"1_doc.pdf", "3_doc.pdf", "4_doc.pdf", "no number_doc.pdf"})
        EXPECT_EQ(stored(name), "first") << name;
    EXPECT_EQ(requestsTo("/d/2"), 0);
    EXPECT_THAT(context->in_download, IsEmpty());

    QStringList categories;
    for (const auto& [number, category] : context->stores.dati_fileshare_categorie)
        categories << category.tit;
    // Ordered by number: as text, 10 would come before 3.
    EXPECT_THAT(categories, ElementsAre("Category 3", "Category 7", "Category 10"));
}

TEST_F(FileShare, AListLongerThanAFrameLooksAtIsFetchedOverFramesAndAllOfItArrives)
{
    std::vector<Document> documents;
    // Two full frames and ten documents more, so a third frame is needed.
    for (int id = 1; id <= 2 * DocumentFetcher::kLookedAtPerFrame + 10; ++id)
        documents.push_back({.id = QString::number(id)});
    publish(documents);
    sync->aggiornaDatiFile();
    // The list is taken in, and its first files fetched, in the frame after its marks are written.
    stepUntil([&] { return !context->in_download.isEmpty(); });
    // The free function settles the work under way without running the next frame, unlike the
    // fixture's own `settle`. That keeps the count at one frame's share.
    test::settle(*context);
    EXPECT_EQ(requestsTo("/d/"), DocumentFetcher::kLookedAtPerFrame);

    stepUntil([&] {
        return std::ranges::all_of(documents, [&](const Document& document) {
            return holds(document.id + "_doc.pdf") && !context->in_download.contains(document.id);
        });
    });
    const auto all = static_cast<int>(documents.size());
    EXPECT_EQ(requestsTo("/d/"), all);
    EXPECT_EQ(marks().size(), all);
}

TEST_F(FileShare, ALevelRaisedByAnAnswerAppliesToThatAnswer)
{
    // The login took place with level 2. Filtering by that level before the new one is applied
    // would drop the document.
    server.setProfileValue(kManager.username, "Referente_livello", "3");
    read({{.id = "1", .level = "3"}});

    EXPECT_THAT(marks(), ElementsAre("1 in 3"));
    EXPECT_TRUE(holds("1_doc.pdf"));
}

TEST_F(FileShare, OnlyAChangedDocumentIsMarkedAndFetchedAgain)
{
    read({{"1"}, {"2"}});
    // Clears the marks of the first read, so that those found below come from the second alone.
    write(new_files::clearAll);

    read({{"1"}, {.id = "2", .category = "5", .version = "second"}});

    EXPECT_THAT(marks(), ElementsAre("2 in 5"));
    EXPECT_EQ(stored("2_doc.pdf"), "second");
    EXPECT_EQ(requestsTo("/d/1"), 1);
}

TEST_F(FileShare, ADocumentThatChangedBetweenTwoUsersIsFetchedAgain)
{
    read({{"1"}});
    sync->cancelTimersAgg();
    publish({{.id = "1", .version = "second"}});

    // The file is already there under the same name, so its mere presence must not count as being
    // up to date for the next user.
    startSession(kForeman);

    EXPECT_EQ(stored("1_doc.pdf"), "second");
}

TEST_F(FileShare, AListIsTakenInAFrameAfterItsMarksAndNotAtAllOnceItsLoginHasEnded)
{
    CountingView fileCard;
    context->views.groups_fileshare.add(fileCard);
    publish({{"1"}});
    sync->aggiornaDatiFile();
    // Stops between the two steps: the marks are written, but the frame that takes the list in has
    // not run.
    test::settle(*context);
    EXPECT_THAT(marks(), ElementsAre("1 in 3"));
    EXPECT_TRUE(context->stores.dati_fileshare.isEmpty());
    EXPECT_EQ(fileCard.refreshes, 0);

    sync->cancelTimersAgg();
    settle();
    EXPECT_TRUE(context->stores.dati_fileshare.isEmpty());
    EXPECT_FALSE(holds("1_doc.pdf"));
}

TEST_F(FileShare, AListThatArrivesWhileAnotherWaitsToBeTakenInIsComparedWithThatOne)
{
    publish({{"1"}, {"2"}});
    sync->aggiornaDatiFile();
    // Documents 1 and 2 now have their marks while their list still waits outside the store.
    test::settle(*context);
    publish({{"1"}});
    sync->aggiornaDatiFile();
    test::settle(*context);

    settle();
    // Compared with the empty store, the second list would have withdrawn nothing.
    EXPECT_THAT(marks(), ElementsAre("1 in 3"));
    EXPECT_EQ(sharedFiles(context->stores).size(), 1U);
}

TEST_F(FileShare, AListWhoseMarksCannotBeWrittenIsNotTakenInButReadAgain)
{
    read({{"1"}});
    // As a full disk would refuse them.
    write([](Connection& db) {
        db.run("CREATE TRIGGER refuse BEFORE INSERT ON new_files BEGIN SELECT RAISE(ABORT, 'full'); END");
    });
    read({{"1"}, {"2"}});
    // Had the list been taken in without its marks, the next read would find document 2 already
    // known and never mark it.
    EXPECT_EQ(sharedFiles(context->stores).size(), 1U);
    EXPECT_FALSE(holds("2_doc.pdf"));

    write([](Connection& db) { db.run("DROP TRIGGER refuse"); });
    pass(kRetryDelay);
    EXPECT_THAT(marks(), ElementsAre("1 in 3", "2 in 3"));
    EXPECT_EQ(sharedFiles(context->stores).size(), 2U);
    EXPECT_TRUE(holds("2_doc.pdf"));
}

TEST_F(FileShare, WithdrawnDocumentsLoseTheirMarksAndAreNoLongerTried)
{
    server.fail("/d/2", Fault::status(404));
    read({{"1"}, {"2"}});
    // A mark for a document that was on neither list.
    write([](Connection& db) { new_files::add(db, "99", "3"); });

    read({{"1"}});
    pass(20s);
    // Document 2 loses its mark because it was on the previous list and is missing from this one.
    // The mark of 99 stays, as no comparison of the two lists names it; only the empty list below
    // removes it.
    EXPECT_THAT(marks(), ElementsAre("1 in 3", "99 in 3"));
    EXPECT_EQ(requestsTo("/d/2"), 1);
    EXPECT_THAT(context->in_download, IsEmpty());

    read({});
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_THAT(context->stores.dati_fileshare_categorie, IsEmpty());
}

TEST_F(FileShare, AFailedDownloadShowsZeroAndStartsAgainAfterTenSeconds)
{
    server.fail("/d/", Fault::cutShort());
    read({{"1"}});
    // A second read during the wait must not start the download early.
    read({{"1"}});
    pass(9900ms);
    EXPECT_EQ(requestsTo("/d/"), 1);
    // The default of -1 tells a missing entry from one that stands at 0.
    EXPECT_EQ(context->in_download.value("1", -1), 0);
    EXPECT_FALSE(holds("1_doc.pdf"));

    server.heal();
    pass(100ms);
    EXPECT_EQ(stored("1_doc.pdf"), "first");
    EXPECT_THAT(context->in_download, IsEmpty());
}

TEST_F(FileShare, ADownloadCutWithoutALengthOfItsOwnFailsAndStartsAgainAfterTenSeconds)
{
    // The record's size is the only sign that the answer was cut, as the answer itself declares no
    // length.
    publish({{.id = "1", .size = QString::number(kLongDocument.size())}});
    server.putFile("/d/1-first", kLongDocument);
    server.fail("/d/", Fault::cutWithoutLength());
    sync->aggiornaDatiFile();
    settle();
    EXPECT_FALSE(holds("1_doc.pdf"));
    EXPECT_EQ(context->in_download.value("1", -1), 0);

    pass(10s);
    EXPECT_EQ(requestsTo("/d/"), 2);
    EXPECT_FALSE(holds("1_doc.pdf"));

    server.heal();
    pass(10s);
    EXPECT_EQ(stored("1_doc.pdf"), kLongDocument);
    EXPECT_THAT(context->in_download, IsEmpty());
}

TEST_F(FileShare,
       OnlyTheRecordsExactSizeSparesADocumentWithoutALengthTheSecondDownloadAndALargerOneIsNeverMet)
{
    const QString exact = QString::number(kLongDocument.size());
    // The document has 9 × 22,582 = 203,238 bytes. A third of that, 67,746, is less than either
    // cut answer brings, so reaching the recorded size must not pass for being whole. The exact
    // size is given once as text and once as a number, and both must count.
    const QJsonValue sizes[] = {QJsonValue::Undefined,
                                "many",
                                "",
                                "100",
                                QString::number(kLongDocument.size() / 3),
                                QString::number(kLongDocument.size() * 2),
                                exact,
                                double(kLongDocument.size())};
    for (int i = 0; i < std::ssize(sizes); ++i) {
        // A new version makes each round a changed document, whose former file has to go before
        // the download is tried again.
        const QString version = "v" + QString::number(i);
        SCOPED_TRACE(version.toStdString());
        server.clearRequests();
        // Cut at 1/2 and then at 2/3: whatever the record says, neither is whole.
        server.fail("/d/", Fault::cutWithoutLength());
        publish({{.id = "1", .version = version, .size = sizes[i]}});
        server.putFile("/d/1-" + version, kLongDocument);
        sync->aggiornaDatiFile();
        settle();
        pass(10s);
        EXPECT_EQ(requestsTo("/d/"), 2);
        EXPECT_FALSE(holds("1_doc.pdf"));

        server.fail("/d/", Fault::withoutLength());
        pass(20s);
        // A size that says more is to come is never contradicted by where answers end.
        const bool saysMore = sizes[i] == QString::number(kLongDocument.size() * 2);
        EXPECT_EQ(stored("1_doc.pdf"), saysMore ? std::nullopt : std::optional(kLongDocument));
        // Tries come at 0, 10, 20 and 30 s, and the first two are cut. With the exact size the
        // third is proof enough; otherwise a fourth has to end at the same byte. With the doubled
        // size the fourth is just one more failure.
        EXPECT_EQ(requestsTo("/d/"), sizes[i] == exact || sizes[i].isDouble() ? 3 : 4);
    }
}

TEST_F(FileShare, EmptyAnswersNeverMakeADocument)
{
    int version = 0;
    for (const bool declaresLength : {false, true})
        for (const QJsonValue& size :
             {QJsonValue(QJsonValue::Undefined), QJsonValue("300"), QJsonValue("0")}) {
            const QString path = "/d/1-v" + QString::number(++version);
            SCOPED_TRACE(path.toStdString());
            // Drops the five characters "/d/1-", so `publish` builds the same path again from what
            // is left, such as "v1".
            publish({{.id = "1", .version = path.mid(5), .size = size}});
            server.putFile(path, "");
            declaresLength ? server.heal() : server.fail("/d/", Fault::withoutLength());
            sync->aggiornaDatiFile();
            settle();
            // Long enough for several answers that all end at byte 0. Neither their agreement nor
            // a recorded size of 0 may turn them into a file.
            pass(30s);
            EXPECT_FALSE(holds("1_doc.pdf"));
            EXPECT_EQ(context->in_download.value("1", -1), 0);
        }
}

TEST_F(FileShare, TheDownloadOfAnOldVersionNeverReplacesTheNewOne)
{
    hangHalfway(context->in_download);
    overtakeWithANewVersion();

    EXPECT_EQ(stored("1_doc.pdf"), "new");
    EXPECT_THAT(context->in_download, IsEmpty());
}

TEST_F(FileShare, AfterALogoutARunningDownloadEndsAndAFailedOneIsLeft)
{
    hangHalfway(context->in_download);
    server.fail("/d/2", Fault::status(500));
    publish({{.id = "1", .version = "old!"}, {"2"}});
    sync->aggiornaDatiFile();
    // Waits until document 2 has failed and only the hanging download of document 1 is left.
    stepUntil([&] { return requestsTo("/d/2") == 1 && context->network.underWay().size() == 1; });

    sync->cancelTimersAgg();
    server.heal();
    pass(20s);

    EXPECT_EQ(stored("1_doc.pdf"), "old!");
    // One request for each document: the repeated list did not start document 1 again, and the
    // logout ended the retries of document 2.
    EXPECT_EQ(requestsTo("/d/"), 2);
    EXPECT_THAT(context->in_download, IsEmpty());
}

TEST_F(FileShare, ARestartFetchesWhatTheCachedListStillLacks)
{
    hangHalfway(context->in_download);
    // The list has to reach the disk before the restart, because the next session can get it from
    // nowhere else.
    finishWriting();
    restart();
    EXPECT_FALSE(holds("1_doc.pdf"));

    server.heal();
    // Set after `heal`, which would lift it again. With the API refusing, the download can only
    // come from the cached list.
    server.fail(kApi, Fault::status(503));
    sync->startSession();
    settle();
    EXPECT_EQ(stored("1_doc.pdf"), "old!");
}

TEST_F(FileShare, OnAndroidOnlyTheHostFetches)
{
    restart("android");
    store("1_doc.pdf", "first");
    read({{"1"}, {"2"}});
    read({{.id = "1", .version = "second"}});
    EXPECT_EQ(requestsTo("/d/"), 0);
    // The outdated file is removed even though nothing is fetched in its place here.
    EXPECT_FALSE(holds("1_doc.pdf"));
    EXPECT_THAT(marks(), ElementsAre("1 in 3"));

    // Declared before the fetcher that writes to it, so that it is destroyed after it.
    DocumentFetcher::Progress progress;
    DocumentFetcher host(*context, progress);
    sync->fileListChanged.connect(owner, [&] { host.fetchMissing(context->stores.dati_fileshare); });
    hangHalfway(progress);
    EXPECT_THAT(context->in_download, IsEmpty());
    overtakeWithANewVersion();
    EXPECT_EQ(stored("1_doc.pdf"), "new");
}

using FileShareOffThread = FileShare;

TEST_F(FileShareOffThread, AReadAtLaunchMarksOnlyWhatChangedSinceTheCachedList)
{
    publish({{"1"}});
    // Files that the user may not see make the cached list take long to decode.
    QJsonObject list = server.list(List::Files);
    QJsonArray records = list["records"].toArray();
    for (int id = 100; id < 10'100; ++id)
        records << QJsonObject{{"Fileshare_id", QString::number(id)}, {"Fileshare_livello", "9"}};
    list["records"] = records;
    server.setList(List::Files, list);
    sync->aggiornaDatiFile();
    settle();
    write(new_files::clearAll);

    restart();
    logIn();
    publish({{"1"}, {"2"}});
    // Starts loading the cached list, and the read follows without waiting for it. Compared with a
    // store that is still empty, document 1 would be marked as new too.
    sync->prepareSession();
    sync->aggiornaDatiFile();
    settle();
    EXPECT_THAT(marks(), ElementsAre("2 in 3"));
    EXPECT_EQ(viewsOf(context->stores.dati_fileshare["records"]).size(), 2U);
}

} // namespace
} // namespace kob::test
