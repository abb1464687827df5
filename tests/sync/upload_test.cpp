/*
 * Puts records of three kinds (new inspections, edited inspections and meetings) through their
 * upload queues and checks what the test server receives, when, and what stays on the device. An
 * UploadCase carries the SQL rows, the request expected and the poll to call. queueRecord() writes
 * the rows and photos, poll() sets the queue going and pass() moves time on, after which
 * attempts() and remains() tell the outcome. EachQueue repeats its tests for each kind; the TEST_F
 * tests use the inspection.
 */
#include "sync/sync_fixture.h"

#include <QDir>

namespace kob::test {
namespace {

using testing::Each;

/// One record, queued as the pages do it, and what the server is to receive.
struct UploadCase {
    const char* name;
    const char* path;
    void (Sync::*poll)();
    /// The rows that hold the record, then its queue rows.
    QStringList inserts;
    const char* payloadFile;
    QByteArray record;
    /// Name, file name and content type of each part.
    QStringList parts;
    QStringList readsAfterwards;
    RefreshList RefreshLists::*views;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UploadCase.
void PrintTo(const UploadCase& upload, std::ostream* out)
{
    *out << upload.name;
}

// Rows 9 and 2 and the action lead to photo parts named after their ids. Row 5 names no photo and
// missing.jpg is never stored, so neither adds a part or holds the record back. The text is pasted
// between single quotes in an INSERT, so it must not contain one.
const QByteArray kInspectionRecord =
    R"({"testata": [{"Checklist_app_id": 1000, "Checklist_pk": "Pier è", "x": 1.5}],
    "righe": [{"Checklist_v_id": "9", "Checklist_app_foto": "b.jpg"}, {"Checklist_v_id": "5"},
              {"Checklist_v_id": "6", "Checklist_app_foto": "missing.jpg"},
              {"Checklist_v_id": "2", "Checklist_app_foto": "c.jpg"}],
    "azioni": [{"Checklist_a_app_id": 1, "Checklist_app_foto": "a.jpg"}]})";

const QByteArray kEditedAction =
    R"({"Checklist_a_id": "9011", "Checklist_a_app_id": "9011", "Checklist_app_foto": "a.jpg"})";
const QByteArray kEditedAnswer =
    R"({"Checklist_id": "512", "Checklist_v_id": "201", "Checklist_app_foto": "b.jpg"})";

const QByteArray kMeetingRecord =
    R"({"testata": [{"Appello_app_id": 1000, "Appello_foto": "a.jpg"}], "righe": []})";

// The id is queued twice, as a number and as text, yet it must lead to one request and both rows
// must go.
const UploadCase kInspection{.name = "Inspection",
                             .path = "/API/v1.4/inspection/create.php",
                             .poll = &Sync::carica_walkabout,
                             .inserts = {"walkabout VALUES (1000, '" + kInspectionRecord + "')",
                                         "walkabout_to_upload (dati) VALUES (1000), ('1000')"},
                             .payloadFile = "carica_walkabout_1000.json",
                             .record = kInspectionRecord,
                             .parts = {"dati carica_walkabout_1000.json file/json",
                                       "fotoaction1 a.jpg image/jpg", "fotoriga9 b.jpg image/jpg",
                                       "fotoriga2 c.jpg image/jpg"},
                             .readsAfterwards = {kReadInspections, kReadCatalogue},
                             .views = &RefreshLists::groups_walkabout};

// The edits lie in two tables under one id: a list whose null entry must be dropped, and an object
// whose values become the list "righe" without their outer keys.
const UploadCase kUpdate{.name = "Update",
                         .path = "/API/v1.4/inspection/update.php",
                         .poll = &Sync::carica_walkabout1,
                         .inserts = {"walkabout1 VALUES (512, '[null, " + kEditedAction + "]')",
                                     "walkabout2 VALUES (512, '{\"201\": " + kEditedAnswer + "}')",
                                     "walkabout_to_update (dati) VALUES ('512'), (512)"},
                         .payloadFile = "aggiorna_walkabout_512.json",
                         .record =
                             "{\"azioni\": [" + kEditedAction + "], \"righe\": [" + kEditedAnswer + "]}",
                         .parts = {"dati aggiorna_walkabout_512.json file/json",
                                   "fotoaction9011 a.jpg image/jpg", "fotoriga201 b.jpg image/jpg"},
                         .readsAfterwards = {kReadInspections, kReadCatalogue},
                         .views = &RefreshLists::groups_walkabout};

const UploadCase kMeeting{.name = "Meeting",
                          .path = "/API/v1.4/meeting/create.php",
                          .poll = &Sync::carica_attendance,
                          .inserts = {"attendance_0 VALUES (1000, '" + kMeetingRecord + "')",
                                      "attendance_to_upload (dati) VALUES ('1000'), (1000)"},
                          .payloadFile = "carica_attendance_1000.json",
                          .record = kMeetingRecord,
                          .parts = {"foto a.jpg image/jpg", "dati carica_attendance_1000.json file/json"},
                          .readsAfterwards = {kReadMeetings},
                          .views = &RefreshLists::groups_attendance};

class Uploads : public SyncFixture {
protected:
    explicit Uploads(const UploadCase& chosen = kInspection) : upload(chosen) { logIn(); }

    // Takes everything after INSERT INTO as raw SQL. In a case's inserts the table name has to be
    // the first word, because remains() cuts it out there.
    void insert(const QString& rows)
    {
        write([&](Connection& db) { db.run("INSERT INTO " + rows); });
    }

    void queueRecord()
    {
        for (const QString& rows : upload.inserts)
            insert(rows);
        for (const QString& photo : photos())
            store(photo, "picture " + photo.toUtf8());
    }

    void poll() { (*sync.*upload.poll)(); }
    [[nodiscard]] int attempts() const { return requestsTo(upload.path); }

    [[nodiscard]] QStringList photos() const
    {
        QStringList names;
        // "fotoriga9 b.jpg image/jpg" gives "b.jpg". A file name with a space would be cut short
        // here.
        for (const QString& part : upload.parts.filter("image/jpg"))
            names << part.section(' ', 1, 1);
        return names;
    }

    /// For each table and each photo of the record, whether it is still on the device.
    [[nodiscard]] std::vector<bool> remains() const
    {
        // The inspection gives five entries: two tables, then three photos. A table counts as soon
        // as it has a row of whatever id, so callers need tables without other rows.
        std::vector<bool> found;
        for (const QString& rows : upload.inserts)
            found.push_back(
                context->database.open().value("SELECT 1 FROM " + rows.section(' ', 0, 0)).isValid());
        for (const QString& photo : photos())
            found.push_back(holds(photo));
        return found;
    }

    [[nodiscard]] QJsonObject lastPayload() const
    {
        return json(server.requests(upload.path).back().part("dati")->bytes);
    }

    /// Puts a folder in the place of a file, which stops even root from reading or writing it.
    void obstruct(const QString& name)
    {
        // mkdir fails where a file of that name exists, so the file goes first. Its content is
        // lost, and after clear() a photo has to be stored again.
        context->documents.remove(FileName::own(name));
        ASSERT_TRUE(QDir().mkdir(context->documents.path(FileName::own(name))));
    }
    void clear(const QString& name)
    {
        ASSERT_TRUE(QDir().rmdir(context->documents.path(FileName::own(name))));
    }

    const UploadCase& upload;
};

class EachQueue : public testing::WithParamInterface<UploadCase>, public Uploads {
protected:
    EachQueue() : Uploads(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, EachQueue, testing::Values(kInspection, kUpdate, kMeeting));

TEST_P(EachQueue, SendsARecordOnceAtTheNextPollAndThenClearsItAway)
{
    // The queue is empty at both polls. The second, at 1 s, starts the 5 s wait afresh, so the
    // record leaves at 6 s: nothing after a further 4.9 s, one request after 5 s. Had the first
    // wait gone on as well, a request would have come at 5 s.
    poll();
    pass(1s);
    poll();
    queueRecord();
    CountingView page;
    (context->views.*upload.views).add(page);
    // The other API paths answer 503, so the one page refresh counted below cannot come from a
    // read that brought new data.
    server.fail(kApi, Fault::status(503));
    server.fail(upload.path, Fault::responseCode("200"));
    pass(4900ms);
    EXPECT_EQ(attempts(), 0);
    pass(100ms);

    ASSERT_EQ(attempts(), 1);
    const server::Request request = server.requests(upload.path).front();
    EXPECT_EQ(request.target, upload.path);
    QStringList parts;
    for (const server::Part& part : request.parts) {
        parts << part.name + ' ' + part.fileName + ' ' + part.contentType;
        EXPECT_TRUE(part.name == "dati" || part.bytes == "picture " + part.fileName.toUtf8());
    }
    EXPECT_EQ(parts, upload.parts);

    const Identity& identity = context->database.identity();
    const QJsonObject sender{{"apikey", "sample+key/giulia&1#"},
                             {"App_unique_id", identity.app_uid},
                             {"App_version", app_version},
                             {"Device_version", "12.5"},
                             {"Device_imei", identity.device_id}};
    EXPECT_EQ(lastPayload(), (QJsonObject{{"autenticazione", QJsonArray{sender}},
                                          {"records", QJsonArray{json(upload.record)}}}));

    EXPECT_THAT(remains(), Each(false));
    EXPECT_FALSE(holds(upload.payloadFile));
    EXPECT_EQ(page.refreshes, 1);
    for (const QString& read : upload.readsAfterwards)
        EXPECT_EQ(requestsTo(read), 1);
}

TEST_P(EachQueue, KeepsEverythingThroughEveryFailureAndARestart)
{
    queueRecord();
    server.stop();
    poll();
    settle();
    server.start();

    std::vector<Fault> faults = passingFaults();
    faults.push_back(Fault::body("{}"));
    // After a failure the next attempt comes 10 s later: none at 9.9 s, one at 10 s. Clearing the
    // requests lets attempts() count anew for each fault.
    for (const Fault& fault : faults) {
        server.fail(upload.path, fault);
        server.clearRequests();
        pass(9900ms);
        EXPECT_EQ(attempts(), 0);
        pass(100ms);
        EXPECT_EQ(attempts(), 1);
    }
    EXPECT_THAT(remains(), Each(true));
    // The payload file outlives failed attempts, but the login's key belongs in what is sent and
    // not in this file.
    EXPECT_FALSE(stored(upload.payloadFile).value().contains("sample+key"));

    server.heal();
    // There is no new login after this: the restarted app has to find both the stored login and
    // the queue by itself.
    restart();
    sync->startSession();
    settle();
    EXPECT_THAT(remains(), Each(false));
}

TEST_P(EachQueue, GivesUpOnATrickledAnswerWhenItsTimeIsUpAndSendsAgainTenSecondsLater)
{
    queueRecord();
    server.fail(upload.path, trickle());
    poll();
    passSlowly(kTrickleTime - 1s);
    EXPECT_EQ(context->network.underWay().size(), 1U);
    // The time allowed runs out 1 s into this step, which leaves 9 s of the 10 s pause and still
    // one attempt. The 3 s that follow end 2 s after the pause.
    passSlowly(10s);
    EXPECT_EQ(attempts(), 1);
    passSlowly(3s);
    // The second attempt has begun; how soon the server has it is up to real time.
    waitUntil([&] { return attempts() == 2; });
    EXPECT_THAT(remains(), Each(true));
}

TEST_P(EachQueue, HoldsARefusedRecordUntilTheNextStartAndSendsItAsWhoeverIsLoggedIn)
{
    queueRecord();
    server.revokeLogin(kManager.username);
    poll();
    settle();
    EXPECT_EQ(forcedLogouts, 1);

    // A new login does not release the record, even after 30 s; the restart does. The payload then
    // carries the foreman's key, so the sender is filled in when the record is sent, not when it
    // is queued.
    startSession(kForeman);
    pass(30s);
    EXPECT_EQ(attempts(), 1);
    EXPECT_THAT(remains(), Each(true));

    restart();
    sync->startSession();
    settle();
    EXPECT_EQ(firstOf(lastPayload().value("autenticazione")).value("apikey").toString(), "sample+key/tom&2#");
    EXPECT_THAT(remains(), Each(false));
}

TEST_P(EachQueue, NeverTakesAFailedReadForAMissingRecord)
{
    queueRecord();
    // For an edited inspection this takes away one of its two tables. The other half must not be
    // sent alone, nor the queue row dropped as if there were no record.
    const QString table = upload.inserts.first().section(' ', 0, 0);
    write([&](Connection& db) { db.run("ALTER TABLE " + table + " RENAME TO unreadable"); });
    poll();
    pass(15s);
    EXPECT_EQ(attempts(), 0);

    write([&](Connection& db) { db.run("ALTER TABLE unreadable RENAME TO " + table); });
    pass(5s);
    ASSERT_EQ(attempts(), 1);
    EXPECT_EQ(firstOf(lastPayload().value("records")), json(upload.record));
}

TEST_F(Uploads, WaitForALoginAndComeBackAsCompletedWithTheirPhotos)
{
    // Ends the session the fixture began. The poll keeps its timer going all the same, so the
    // record leaves within 5 s of logIn() without another poll.
    sync->cancelTimersAgg();
    queueRecord();
    poll();
    pass(20s);
    EXPECT_EQ(attempts(), 0);

    logIn();
    pass(5s);

    const QJsonObject completed = firstOf(context->stores.dati_walkabout.value("records"));
    EXPECT_EQ(firstOf(completed["testata"]).value("Checklist_pk").toString(), "Pier è");
    EXPECT_EQ(server.file(firstOf(completed["azioni"]).value("Checklist_a_foto").toString()),
              "picture a.jpg");
}

TEST_F(Uploads, AreNotSentTwiceWhileUnderWayAndCountAfterALogout)
{
    queueRecord();
    server.fail(upload.path, Fault::stall());
    poll();
    waitUntil([&] { return attempts() == 1; });
    // 20 s is longer than either pause of the queue, so another look falls due while the first
    // request still hangs. Its answer comes after the logout and must still clear the record.
    clock.advance(20s);
    sync->cancelTimersAgg();

    server.heal();
    settle();

    EXPECT_EQ(attempts(), 1);
    EXPECT_THAT(remains(), Each(false));
}

TEST_F(Uploads, RefusedForAnEarlierLoginLogNobodyOut)
{
    queueRecord();
    server.revokeLogin(kManager.username);
    poll();
    // Nothing settles between the poll and the new login, so the refusal of the manager's request
    // arrives while the foreman is logged in.
    sync->cancelTimersAgg();
    logIn(kForeman);
    settle();

    EXPECT_EQ(attempts(), 1);
    EXPECT_EQ(forcedLogouts, 0);
}

TEST_F(Uploads, AreNeverSentShortOfAPhotoOrWithoutTheirPayloadFile)
{
    queueRecord();
    obstruct(upload.payloadFile);
    poll();
    pass(5s);
    clear(upload.payloadFile);
    // A photo that is there but cannot be read holds the whole record back, unlike missing.jpg.
    // Once both obstacles are gone, the request has four parts: the payload and three photos.
    obstruct("c.jpg");
    pass(10s);
    EXPECT_EQ(attempts(), 0);
    EXPECT_THAT(remains(), Each(true));

    clear("c.jpg");
    store("c.jpg", "picture");
    pass(5s);
    EXPECT_EQ(server.requests(upload.path).at(0).parts.size(), 4U);
}

TEST_F(Uploads, WhoseDeletionFailsKeepTheirFilesAndAreNotSentAgain)
{
    queueRecord();
    // In SQLite, RAISE(FAIL) stops its statement but does not undo earlier ones in the
    // transaction, so a record row deleted before it would return only through a rollback. Once
    // the trigger is gone, the deletion alone is made up for, without a second request.
    write([](Connection& db) {
        db.run(
            "CREATE TRIGGER refuse BEFORE DELETE ON walkabout_to_upload BEGIN SELECT RAISE(FAIL, 'no'); END");
    });
    poll();
    pass(25s);
    EXPECT_THAT(remains(), Each(true));

    write([](Connection& db) { db.run("DROP TRIGGER refuse"); });
    pass(5s);
    EXPECT_THAT(remains(), Each(false));
    EXPECT_EQ(attempts(), 1);
}

TEST_F(Uploads, GoOnPastAQueueRowWithoutARecordAndARecordThatIsDamaged)
{
    // Id 7 has no record, so its row is dropped. Id 8 has one that does not parse, and it stays
    // queued with its text. Neither may stop 1000, which is queued after them.
    insert("walkabout_to_upload (dati) VALUES (7), (8)");
    insert("walkabout VALUES (8, '{\"testata')");
    queueRecord();
    poll();
    pass(20s);

    EXPECT_EQ(attempts(), 1);
    Connection db = context->database.open();
    EXPECT_EQ(kInspectionQueue.ids(db), QStringList{"8"});
    EXPECT_TRUE(kLocalInspections.text(db, "8").isValid());
}

TEST_F(Uploads, NeitherSendNorDeleteTheAppsOwnFilesWhateverARecordCallsItsPhoto)
{
    // One list is a number, one row is not an object, and the photo names are a file of the app, a
    // path out of the folder and a number. The payload must go alone, and the login must outlast
    // the clearing after the upload, which the restart shows.
    insert(R"(walkabout VALUES (1000, '{"testata": [{"Checklist_app_id": 1000}], "azioni": 4, "righe": [7,
        {"Checklist_app_foto": "login.json"}, {"Checklist_app_foto": "../key"}, {"Checklist_app_foto": 1}]}'))");
    insert("walkabout_to_upload (dati) VALUES (1000)");
    poll();
    settle();

    EXPECT_EQ(server.requests(upload.path).at(0).parts.size(), 1U);
    restart();
    EXPECT_TRUE(context->dati_login.isLoggedIn());
}

} // namespace
} // namespace kob::test
