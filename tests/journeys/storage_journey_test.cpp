#include "platform/files.h"
#include "platform/sqlite.h"
#include "platform/startup_error.h"
#include "support/full_disk.h"
#include "support/journey_test.h"
#include "support/waiting.h"

#include <QDirIterator>
#include <QJsonDocument>

namespace kob::test {
namespace {

using server::kManager;

const QString kTag = "The scaffold carries an inspection tag from the last seven days";
// 1000 is the number of the first inspection in a new data folder. The next one's photo is stored
// as `1001_domanda_201.jpg`.
const QString kAnswerPhoto = "1000_domanda_201.jpg";
constexpr auto kUploadTime = 16s;

class StorageJourney : public JourneyTest {
protected:
    // Needs the login form on screen. Enter in the address field moves on to the password and
    // Enter there submits, so no button is tapped.
    void logInThroughTheForm(const server::Login& login)
    {
        tap("Email address");
        user->type(login.username);
        user->pressEnter();
        user->type(login.password);
        user->pressEnter();
        user->wait(kIntroAndHandOver);
    }

    /// From the inspection list to a sheet whose first question has a photo, which waits for "SAVE".
    void photographFirstQuestion()
    {
        tap("NEW INSPECTION");
        tap("select...");
        tap("High-risk activities");
        tap("select...");
        tap("Work at height");
        fillIn("Place: *", "Pier 4");
        tap("CONTINUE");
        tap("SCAFFOLDS");
        tap("Conform");
        tap("Not Conform", 2);
        tap(kTag);
        // The picture has to be ready before the icon is tapped, because the tap asks for it.
        preparePhoto(Qt::red);
        tap("icon_photo.png");
        user->wait(600ms);
    }

    // Starts at the inspection list. "SAVE" closes the sheet of the first group, and the two other
    // groups are answered before "UPLOAD": one with a single "N/A", the other row by row.
    void sendInspection()
    {
        photographFirstQuestion();
        tap("SAVE");
        tap("LADDERS");
        tap("N/A");
        tap("FALLS AND DROPPED OBJECTS");
        for (const int row : {1, 2, 3})
            tap("Conform", row);
        tap("UPLOAD");
        user->wait(kUploadTime);
    }

    /// From the meeting list, and back to it once the meeting has been sent.
    void sendMeeting(const QString& title)
    {
        tap("NEW MEETING");
        tap("select...");
        tap("Toolbox talk");
        fillIn("Title: *", title);
        fillIn("Place: *", "Gate 2");
        // Only a meeting with its photo can be sent.
        preparePhoto(Qt::blue);
        tap("icon_gallery.png");
        user->wait(600ms);
        tap("CONTINUE");
        // "CONTINUE" opens a further page, while the upload icon is on the page before it.
        goBack();
        tap("icon_load_carica.png");
        user->wait(kUploadTime);
    }

    // Changes the database directly, past the code that keeps the counters. A failed ASSERT leaves
    // this helper but does not end the test that called it.
    void runSql(const QString& sql)
    {
        ASSERT_TRUE(context().database.write([&](Connection& db) { db.run(sql); }));
    }

    /// The files under the data folder that hold this text, as it is or percent-encoded.
    [[nodiscard]] QStringList filesHolding(const QString& secret) const
    {
        // A key that was stored as part of a URL may be there only in its encoded form. For a key
        // of plain letters and digits both forms are the same.
        const QByteArray forms[] = {secret.toUtf8(), QUrl::toPercentEncoding(secret)};
        QStringList found;
        QDirIterator files(folder.filePath("app"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QByteArray bytes = readFile(path).value_or("");
            if (std::ranges::any_of(forms, [&](const QByteArray& form) { return bytes.contains(form); }))
                found << path;
        }
        return found;
    }

    // The key is a parameter because the test reads it once while logged in and still searches for
    // it after the logout.
    void expectNoSecretAtRest(const QString& apikey)
    {
        EXPECT_THAT(filesHolding(apikey), testing::IsEmpty());
        EXPECT_THAT(filesHolding(kManager.password), testing::IsEmpty());
    }

    [[nodiscard]] bool holds(const QString& path) const { return QFileInfo::exists(folder.filePath(path)); }
    // Creates the missing parent folders first, since opening a file does not. An existing file is
    // replaced, and the bytes are flushed when `file` goes out of scope.
    void place(const QString& path, const QByteArray& bytes = "bytes") const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.filePath(path)).path()));
        QFile file(folder.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(StorageJourney, ADayOfWorkLeavesTheKeyAndThePasswordInNoFileAndTheCachesStillServe)
{
    start();
    logInThroughTheForm(kManager);
    const QString apikey = context().dati_login.apikey();
    // An empty key is contained in any bytes, so the search would report whatever file it opened.
    ASSERT_FALSE(apikey.isEmpty());
    tap("INSPECTION");
    sendInspection();
    goBack();
    tap("MEETING");
    sendMeeting("Slings");
    goBack();
    tap("SHARED ORVANE EXPERIENCES");
    tap("HSE Statistics");
    tap("Quarterly HSE review");
    // One step back for each of the three pages opened above.
    for (int page = 0; page < 3; ++page)
        goBack();
    tap("ORVANE NEWSFEED");
    // The page must not be left before its request is out. The wait after it gives the answer time
    // to arrive and be stored, so that the search below covers it too.
    waitUntil([&] { return !server.requests("/news/").empty(); });
    user->wait(500ms);
    goBack();
    EXPECT_EQ(server.requests("/API/v1.4/inspection/create.php").size(), 1U);
    EXPECT_EQ(server.requests("/API/v1.4/meeting/create.php").size(), 1U);
    expectNoSecretAtRest(apikey);

    // With the server gone, "Pier 4" can come only from what the first run left on the device.
    server.stop();
    start();
    tap("INSPECTION");
    EXPECT_TRUE(shows("Pier 4"));
    goBack();
    tap("HSE Manager");
    tap("icon_log_out.png");
    user->answer("OK");
    user->wait(kIntroAndHandOver);
    expectNoSecretAtRest(apikey);

    server.start();
    // The login works again but the inspection list is refused, so the place shown at the end must
    // come from data that outlived the logout.
    server.fail("/API/v1.4/inspection", Fault::status(500));
    logInThroughTheForm(kManager);
    tap("INSPECTION");
    EXPECT_TRUE(shows("Pier 4"));
}

TEST_F(StorageJourney, TheLoginOfTheEarlierVersionLeadsHomeOfflineAndIsProtectedFromThenOn)
{
    // The earlier version wrote the login's answer as it came, in plain text.
    const QByteArray plain = QJsonDocument(server.loginAnswer(kManager.username)).toJson();
    place("app/documents/login.json", plain);
    // Stopped before the first start, so the planted file alone can lead to the home page.
    server.stop();

    start();
    EXPECT_TRUE(shows("Ferraro Giulia"));
    EXPECT_FALSE(shows("LOG IN"));
    // `stored` gives the bytes as they are on disk. `value()` throws if the file is gone, so a
    // deleted login does not pass for a protected one. The next check shows that the protected
    // form still yields the same text.
    EXPECT_FALSE(stored("login.json").value().contains("apikey"));
    EXPECT_EQ(context().documents.readProtected(FileName::own("login.json")), plain);
}

TEST_F(StorageJourney, ALoginThatTheDeviceCannotStoreIsNotTaken)
{
    start();
    fillIn("Email address", kManager.username);
    user->wait(300ms);
    fillIn("Password", kManager.password);
    {
        // Lives just for the tap and the wait, so the checks and the restart below run without it.
        const FullDisk full;
        tap("LOG IN");
        user->wait(500ms);
    }
    // ASSERT, because the next lines dereference the pointer.
    ASSERT_NE(user->stage().alerts().current(), nullptr);
    EXPECT_EQ(user->stage().alerts().current()->title, "Error");
    EXPECT_THAT(alertMessage().toStdString(), testing::HasSubstr("could not be stored"));
    user->answer("OK");
    EXPECT_TRUE(shows("LOG IN"));
    EXPECT_FALSE(context().dati_login.isLoggedIn());
    EXPECT_FALSE(stored("login.json"));

    // A restart shows that the refused login was not merely hidden for this run: nothing on disk
    // leads past the form.
    server.stop();
    start();
    EXPECT_TRUE(shows("LOG IN"));
}

TEST_F(StorageJourney, TheStartDeletesOnlyItsOwnDraftsNeverThroughALink)
{
    // A data folder that somebody used for something else first.
    place("app/scratch/notes.txt");
    place("app/scratch/plans/level 3.txt");
    // The one file here with a draft's name. The two others, one of them in a subfolder, have to
    // survive the start.
    place("app/scratch/draft-Ab3dE9");
    start();
    EXPECT_TRUE(holds("app/scratch/notes.txt"));
    EXPECT_TRUE(holds("app/scratch/plans/level 3.txt"));
    EXPECT_FALSE(holds("app/scratch/draft-Ab3dE9"));

    // The running app is let go before its folder is moved away beneath it.
    user.reset();
    ASSERT_TRUE(QDir(folder.path()).rename("app/scratch", "elsewhere"));
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere"), folder.filePath("app/scratch")));
    // Bait behind the link. A start that followed `app/scratch` would delete this draft, and one
    // that set permissions on the folder would change those of the link's target.
    place("elsewhere/draft-Xy7kQ2");
    const QFile::Permissions permissions = QFileInfo(folder.filePath("elsewhere")).permissions();
    EXPECT_THROW(switchOn(), StartupError);
    EXPECT_TRUE(holds("elsewhere/notes.txt"));
    EXPECT_TRUE(holds("elsewhere/draft-Xy7kQ2"));
    EXPECT_EQ(QFileInfo(folder.filePath("elsewhere")).permissions(), permissions);
}

TEST_F(StorageJourney, TheStartRemovesPhotosAndPayloadsThatNoStoredRecordNeeds)
{
    startAs(kManager);
    server.stop();
    tap("INSPECTION");
    // Stores inspection 1000, whose record needs the photo of question 201. `1000_domanda_202.jpg`
    // below belongs to the same inspection, but no answer refers to it, so it has to go while
    // `1000_domanda_201.jpg` stays.
    photographFirstQuestion();
    tap("SAVE");
    // Left by a run that was killed before "SAVE", or between a "200" and the deletions that follow it.
    for (const char* left :
         {"1000_domanda_202.jpg", "unsaved_1000_domanda_201.jpg", "local_1000_azione_Guardrails.jpg",
          "new_attendace_1004.jpg", "carica_walkabout_999.json", "carica_attendance_1000.json"})
        place(QString("app/documents/") + left);
    // Not the app's photos: a picture from the server, and a file that somebody put here.
    for (const char* kept : {"site-talk.jpg", "notes.txt"})
        place(QString("app/documents/") + kept);

    start();
    for (const char* left :
         {"1000_domanda_202.jpg", "unsaved_1000_domanda_201.jpg", "local_1000_azione_Guardrails.jpg",
          "new_attendace_1004.jpg", "carica_walkabout_999.json", "carica_attendance_1000.json"})
        EXPECT_FALSE(stored(left)) << left;
    for (const QString& kept : {kAnswerPhoto, QString("site-talk.jpg"), QString("notes.txt")})
        EXPECT_TRUE(stored(kept)) << kept.toStdString();
}

TEST_F(StorageJourney, ANumberIsNeverHandedOutAgainWhenItsCounterIsLostOrBehind)
{
    startAs(kManager);
    tap("MEETING");
    sendMeeting("First");
    goBack();
    tap("INSPECTION");
    photographFirstQuestion();
    tap("SAVE");
    // A damaged database: the counter of meetings is lost, the one of inspections behind.
    runSql("DELETE FROM attendance_n");
    // Inspection 1000 is already stored, so trusting this counter would give its number out again.
    // The next inspection must become 1001.
    runSql("UPDATE walkabout_n SET n = 1000");

    start();
    tap("MEETING");
    sendMeeting("Second");
    goBack();
    tap("INSPECTION");
    photographFirstQuestion();
    tap("SAVE");

    QStringList titles;
    for (const QJsonValue meeting : server.list(server::List::Meetings).value("records").toArray())
        titles << meeting["testata"][0]["Appello_titolo"].toString();
    // Newest first. Whatever else the server lists after these two does not matter.
    EXPECT_THAT(titles.mid(0, 2), testing::ElementsAre("Second", "First"));
    Connection db = context().database.open();
    // Two rows show that the second inspection did not overwrite the first.
    EXPECT_THAT(db.rows("SELECT id FROM walkabout ORDER BY id"),
                testing::ElementsAre(Connection::Row{1000}, Connection::Row{1001}));
    EXPECT_TRUE(stored("1001_domanda_201.jpg"));
}

} // namespace
} // namespace kob::test
