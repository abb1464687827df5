/*
 * Follows a meeting from the form through its own page and the list to the server, checking the
 * screen, the local database, the stored photos and the payload received. Most tests open the
 * list, record a meeting with the fixture's helpers and then disturb one step: no network, a
 * refused write, a restart or a turn of the device. A meeting lives in the local table until the
 * server has it, and after that among the completed ones. Failed writes are provoked by a database
 * trigger, which has to be dropped again before the next one is set.
 */
#include "meetings/meeting_store.h"
#include "state/json.h"
#include "support/journey_test.h"

#include <QImage>

namespace kob::test {
namespace {

using testing::ElementsAre;

constexpr auto kUploadPath = "/API/v1.4/meeting/create.php";
constexpr auto kUnsaved = "The data could not be saved";
// The number in the name is that of the meeting: the first one recorded gets 1000, the next 1001.
constexpr auto kFirstPhoto = "new_attendace_1000.jpg";
constexpr auto kNewestCompleted = "Working safely on scaffolds";

constexpr auto kGallery = "icon_gallery.png";
constexpr auto kCamera = "icon_photo.png";
constexpr auto kZoom = "icon_lente.png";
constexpr auto kAdd = "icon_aggiungi.png";
constexpr auto kTrash = "icon_trash.png";
constexpr auto kBarTrash = "icon_trash_white.png";
constexpr auto kDuplicate = "icon_duplicate.png";
constexpr auto kUploadArrow = "icon_load_carica.png";
constexpr auto kQueuedMark = "icon_load_carica_di_nuovo.png";

class MeetingJourney : public JourneyTest {
protected:
    void openList(const QString& device = "iphone")
    {
        startAs(server::kManager, device);
        tap("MEETING");
    }

    /// From the list to a form that is ready to be continued.
    void fillInNewMeeting(const QString& title)
    {
        tap("NEW MEETING");
        tap("select...");
        tap("Toolbox talk");
        fillIn("Title: *", title);
        fillIn("Place: *", "Gate 2");
    }

    /// From the list to the page of a new meeting.
    void recordMeeting(const QString& title)
    {
        fillInNewMeeting(title);
        tap("CONTINUE");
    }

    // The picture has to be prepared before the tap that picks it. The wait outlasts the half
    // second after which the form shows a photo, and the returned bytes let a test compare what
    // was stored or sent.
    QByteArray takePhoto(const QString& icon, const QColor& color)
    {
        const QByteArray jpeg = preparePhoto(color);
        tap(icon);
        user->wait(600ms);
        return jpeg;
    }

    /// Types into one field after the other, moving on with the submit key.
    void typeFrom(const QString& label, const QStringList& values)
    {
        tap(label);
        for (const QString& value : values) {
            user->type(value);
            user->pressEnter();
        }
        user->comeToRest();
    }

    // Four values fill name, surname, company and position in turn. No tap on SAVE is needed: the
    // submit key on the last field stores the attendee once the required fields are filled.
    void addAttendee(const QString& name, const QString& surname)
    {
        tap(kAdd);
        typeFrom("Name: *", {name, surname, "Orvane", "Rigger"});
    }

    void runSql(const QString& sql)
    {
        // ASSERT_TRUE returns from this helper only, not from the test that calls it, and compiles
        // only because the helper returns void.
        ASSERT_TRUE(context().database.write([&](Connection& db) { db.run(sql); }));
    }
    // Takes the operation and table, such as "DELETE ON attendance_0", and makes each such write
    // abort until acceptWrites(). The trigger's name is fixed, so a second refusal cannot be set
    // while one is in force.
    void refuse(const QString& write)
    {
        runSql("CREATE TRIGGER refusal BEFORE " + write + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    void acceptWrites() { runSql("DROP TRIGGER refusal"); }

    void dismissUnsavedAlert()
    {
        ASSERT_EQ(alertMessage(), kUnsaved);
        user->answer("OK");
    }

    /// From a form that is ready to be continued: takes a photo, stores the meeting and sends it from the
    /// list. The payload that the server received, once.
    QJsonObject sendWithPhoto()
    {
        takePhoto(kGallery, Qt::red);
        tap("CONTINUE");
        goBack();
        tap(kUploadArrow);
        user->wait(6s);
        const auto uploads = server.requests(kUploadPath);
        // A missing upload is reported here and yields an empty object, so the caller's
        // comparisons fail instead of the index running past the end.
        EXPECT_EQ(uploads.size(), 1U);
        return uploads.empty() ? QJsonObject() : json(uploads[0].part("dati")->bytes);
    }

    std::vector<Meeting> localMeetings() { return MeetingStore(context()).all(); }
    Meeting newestOnServer()
    {
        return Meeting(firstOf(server.list(server::List::Meetings).value("records")));
    }

    /// As it is drawn near the top-right corner of a picture.
    QColor colorOf(const QString& picture)
    {
        const QImage screen = user->screenshot();
        // Three points inside the corner, then scaled from stage points to screenshot pixels: on a
        // stage 375 wide with a screenshot 1125 wide, each coordinate is tripled.
        const QPointF at = frameOf(picture).topRight() + QPointF(-3, 3);
        return screen.pixelColor((at * screen.width() / user->stage().size().width()).toPoint());
    }
};

TEST_F(MeetingJourney, NoMeetingIsBegunWhileItsNumberCannotBeRead)
{
    openList();
    // A second connection holds the database exclusively, so the counter for the next number
    // cannot be read. Both ways to begin a meeting must then stay on the list.
    Connection lock = context().database.open();
    lock.run("BEGIN EXCLUSIVE");
    for (const char* button : {"NEW MEETING", kDuplicate}) {
        tap(button);
        ASSERT_EQ(alertMessage(), "The data could not be read");
        user->answer("OK");
        EXPECT_TRUE(shows("Meetings completed"));
    }
}

class MeetingJourneyOn : public MeetingJourney, public testing::WithParamInterface<const char*> {};

TEST_P(MeetingJourneyOn, RecordedOfflineItSurvivesARestartAndArrivesAndSoDoesItsDuplicate)
{
    openList(GetParam());
    // All of the recording happens without a server; it only comes back after the restart and the
    // tap on UPLOAD.
    server.stop();
    fillInNewMeeting("Riggers' talk");
    const QByteArray photo = takePhoto(kCamera, Qt::red);
    tap("CONTINUE");
    // The total is kept as a whole number: 14.5 arrives at the server as 14.
    fillIn("Total attendees: *", "14.5");
    addAttendee("Ada", "Neri");
    addAttendee("Bo", "Li");
    addAttendee("Cy", "Roy");
    // Tapping an attendee opens their page, where the trash in the bar removes them. Three added
    // and one removed leave the two entries expected after the restart.
    tap("Ada");
    tap(kBarTrash);
    tap("Cy");
    fillIn("Surname: *", "O'Roy");
    tap("SAVE");

    start(GetParam());
    tap("MEETING");
    // The title was typed with a straight apostrophe and is kept with a curly one; the surname
    // O'Roy changes in the same way.
    tap("Riggers’ talk");
    EXPECT_TRUE(shows("Total entries: 2"));
    tap("UPLOAD");
    tap("Riggers’ talk");
    user->wait(6s);
    EXPECT_TRUE(shows(kQueuedMark)) << "a queued meeting does not open, and waits for the network";
    EXPECT_FALSE(shows(kTrash));

    server.start();
    // Nothing is tapped here: the queue has to notice by itself that the server is back.
    user->wait(11s);
    const Meeting sent = newestOnServer();
    EXPECT_EQ(sent.totalAttendees(), "14");
    EXPECT_THAT(sent.attendees(), ElementsAre(Attendee{"Bo", "Li", "Orvane", "Rigger"},
                                              Attendee{"Cy", "O’Roy", "Orvane", "Rigger"}));
    EXPECT_GT(frameOf("Riggers’ talk").top(), frameOf("Meetings completed").top());
    // Once sent, the photo goes by the name the server gave it. The bytes stay the same and the
    // old name is gone.
    EXPECT_TRUE(shows("attendance_311.jpg"));
    EXPECT_EQ(stored("attendance_311.jpg"), photo);
    EXPECT_FALSE(stored(kFirstPhoto));

    tap(kDuplicate);
    tap("Date: *");
    tap("17");
    tap("SET");
    fillIn("Place: *", "Pier 9");
    tap("CONTINUE");
    // A duplicate takes over the attendees but not the photo, and without one there is no upload.
    EXPECT_FALSE(shows("UPLOAD"));
    const QByteArray secondPhoto = takePhoto(kGallery, Qt::blue);
    tap("UPLOAD");
    user->wait(6s);

    const Meeting copy = newestOnServer();
    EXPECT_EQ(count("Riggers’ talk"), 2);
    // Characters 8 and 9 hold the day, as in "2024-05-17".
    EXPECT_EQ(copy.date().mid(8, 2), "17");
    EXPECT_EQ(copy.place(), "Pier 9");
    EXPECT_EQ(copy.attendees(), sent.attendees());
    EXPECT_EQ(server.file(copy.serverPhoto()), secondPhoto);
    EXPECT_TRUE(localMeetings().empty());
}

// The last argument names each run after its device, so a failure says which of the two it was on.
INSTANTIATE_TEST_SUITE_P(, MeetingJourneyOn, testing::Values("iphone", "android"),
                         [](const auto& device) { return device.param; });

TEST_F(MeetingJourney, TheFormAsksForWhatIsRequiredAndSendsTheRecordThatTheServerExpects)
{
    // An undefined value leaves the profile without a position, so the form has to ask for one.
    server.setProfileValue(server::kManager.username, "Referente_mansione", QJsonValue::Undefined);
    server.setProfileValue(server::kManager.username, "Categorie_meeting", QJsonArray{"3", "1"});
    openList();
    tap("NEW MEETING");
    fillIn("Place: *", "Gate 2");
    // The fifth, empty value passes over the position. Its Enter leads on to the date, which SET
    // then accepts as offered.
    typeFrom("Title: *", {"Slings", "Colour codes", "Giulia", "Ferraro", ""});
    tap("SET");
    tap("select...");
    // The profile lists category 3 before 1, yet Toolbox talk (1) comes first: the choice does not
    // follow the profile's order.
    EXPECT_THAT(texts(), ElementsAre("Toolbox talk", "Coordination meeting"));
    tap("Coordination meeting");
    EXPECT_FALSE(shows("CONTINUE")) << "the profile has no position";
    fillIn("Position: *", "Lead");
    tap("NB-104 - Northgate Bridge");
    tap("HT-221 - Harbour Tunnel");
    const QJsonObject record = firstOf(sendWithPhoto().value("records"));
    QJsonObject header = firstOf(record["testata"]);
    // The time of writing changes from run to run, so it is checked for its form alone and taken
    // out. The rest of the header can then be compared as a whole, which also catches extra keys.
    EXPECT_TRUE(
        QDateTime::fromString(header.take("Appello_data_compilazione").toString(), "yyyy-MM-dd HH:mm:ss")
            .isValid());
    EXPECT_EQ(header, json(R"({
        "Appello_app_id": 1000, "Appello_titolo": "Slings", "Appello_descrizione": "Colour codes",
        "Referente_id": "11", "Appello_referente_cognome": "Ferraro", "Appello_referente_nome": "Giulia",
        "Appello_referente_posizione": "Lead", "Appello_luogo": "Gate 2",
        "Appello_foto": "new_attendace_1000.jpg", "Appello_note": "", "Appello_proj": "", "Appello_unit": "",
        "Appello_type": "", "Appello_dev": "", "Appello_serial": "", "Appello_c_id": "3", "Cantiere_id": "2",
        "Appello_c_nome": "Coordination meeting"})"));
    // Without attendees the key is still sent, with an empty array.
    EXPECT_EQ(record["righe"], QJsonArray());
}

TEST_F(MeetingJourney, AKeyAsShortAsASitesIdLeavesTheSiteAndTheMeetingOnItAsTheyAre)
{
    // Such a key is looked for under its own name alone: a site, a code or an id that equals it is data.
    server.setProfileValue(server::kManager.username, "apikey", "9");
    // The key now equals the first site's id and code and the second site's name, so replacing by
    // value would damage the list, the payload or the stored copy.
    server.setProfileValue(server::kManager.username, "Cantieri", QJsonArray{"9", "1"});
    server.setList(server::List::Sites, json(R"({"cantieri": [
        {"Cantiere_id": "9", "Cantiere_codice": "9", "Cantiere_nome": "Site 9"},
        {"Cantiere_id": "1", "Cantiere_codice": "NB-104", "Cantiere_nome": "9"}]})"));
    openList();
    fillInNewMeeting("Lifting plan");
    tap("9 - Site 9");
    EXPECT_THAT(texts(), ElementsAre("9 - Site 9", "NB-104 - 9"));
    tap("9 - Site 9");
    const QJsonObject payload = sendWithPhoto();
    EXPECT_EQ(firstOf(firstOf(payload.value("records"))["testata"])["Cantiere_id"], "9");
    EXPECT_EQ(firstOf(payload.value("autenticazione"))["apikey"], "9");
    EXPECT_EQ(json(stored("cantieri.json").value_or("")).value("cantieri"),
              server.list(server::List::Sites)["cantieri"]);
}

TEST_F(MeetingJourney, DeletingTakesThePhotoAlongAndNeverFreesTheNumber)
{
    openList();
    recordMeeting("Mistake");
    takePhoto(kGallery, Qt::red);
    goBack();

    tap(kTrash);
    user->answer("NO");
    // The row goes first and the photo only after it: when the delete is refused, both have to
    // remain.
    refuse("DELETE ON attendance_0");
    tap(kTrash);
    user->answer("YES");
    dismissUnsavedAlert();
    EXPECT_TRUE(shows("Mistake"));
    EXPECT_TRUE(stored(kFirstPhoto));

    acceptWrites();
    tap(kTrash);
    user->answer("YES");
    EXPECT_FALSE(shows("Mistake"));
    EXPECT_FALSE(stored(kFirstPhoto));

    recordMeeting("Next");
    goBack();
    // Number 1000 was deleted with its meeting, but the counter does not step back.
    EXPECT_EQ(localMeetings().at(0).number(), 1001);
    EXPECT_FALSE(shows(kUploadArrow)) << "it has no photo";
}

TEST_F(MeetingJourney, NothingMovesOnOrShowsUntilItIsStored)
{
    openList();
    fillInNewMeeting("Slings");
    const QByteArray photo = takePhoto(kGallery, Qt::red);
    // Only the counter's update is refused. The meeting's own row must not stay behind without it,
    // or a later meeting could be given the same number.
    refuse("UPDATE ON attendance_n");
    tap("CONTINUE");
    dismissUnsavedAlert();
    EXPECT_TRUE(localMeetings().empty()) << "a meeting and its counter are stored together";
    acceptWrites();
    tap("CONTINUE");
    addAttendee("Ada", "Neri");

    // Changes to a stored meeting are written as inserts too, so this one trigger refuses the
    // total, the photo, the removal and the renaming below.
    refuse("INSERT ON attendance_0");
    fillIn("Total attendees: *", "40");
    dismissUnsavedAlert();
    EXPECT_FALSE(shows("40"));
    takePhoto(kGallery, Qt::blue);
    dismissUnsavedAlert();
    // The refused blue photo must not have overwritten the red one, although both go by the same
    // name.
    EXPECT_EQ(stored(kFirstPhoto), photo);
    tap("Ada");
    tap(kBarTrash);
    dismissUnsavedAlert();
    fillIn("Name: *", "Eve");
    tap("SAVE");
    dismissUnsavedAlert();
    // The form keeps the new name for another try, while the meeting's page still shows the stored
    // one.
    EXPECT_TRUE(shows("Eve"));
    goBack();
    EXPECT_TRUE(shows("Ada"));
    acceptWrites();

    // Queuing writes to a table of its own. After a refusal the page stays open, so UPLOAD can be
    // tapped again.
    refuse("INSERT ON attendance_to_upload");
    tap("UPLOAD");
    dismissUnsavedAlert();
    acceptWrites();
    tap("UPLOAD");
    user->wait(6s);
    EXPECT_EQ(newestOnServer().totalAttendees(), "2");
    EXPECT_THAT(newestOnServer().attendees(), ElementsAre(Attendee{"Ada", "Neri", "Orvane", "Rigger"}));
}

TEST_F(MeetingJourney, TheFormShowsAPickedPhotoHalfASecondLater)
{
    openList();
    tap("NEW MEETING");
    preparePhoto();
    user->tap(kGallery);
    // The two checks, at 450 ms and 600 ms, lie on either side of the half second.
    user->wait(450ms);
    EXPECT_FALSE(shows(kFirstPhoto));
    user->wait(150ms);
    EXPECT_TRUE(shows(kFirstPhoto));
}

TEST_F(MeetingJourney, AReplacedPhotoShowsOnTheListAndARefreshLeavesItAlone)
{
    openList();
    recordMeeting("Slings");
    takePhoto(kGallery, Qt::red);
    goBack();
    const QColor before = colorOf(kFirstPhoto);
    // A refresh from the server must not clear away the photo of a meeting that the server does
    // not know yet.
    sync->aggiornaDatiAttendance();
    user->wait(50ms);
    EXPECT_TRUE(shows(kFirstPhoto));

    tap("Slings");
    takePhoto(kCamera, Qt::blue);
    goBack();
    user->wait(400ms);
    // The new photo has the old one's name, so a picture remembered by name would still be drawn
    // red.
    EXPECT_LT(colorOf(kFirstPhoto).red(), before.red());
}

TEST_F(MeetingJourney, TheHostsOwnNameForAPhotoCountsButNotOnceTheMeetingIsQueued)
{
    const auto hostReports = [this](const QString& name) {
        // The file has to exist before the host reports its name. The name then replaces the one
        // the app had proposed.
        ASSERT_TRUE(context().documents.write(FileName::outside(name), preparePhoto()));
        context().host.photo(name);
    };
    openList("android");
    recordMeeting("Slings");
    takePhoto(kGallery, Qt::red);
    EXPECT_EQ(lastOutbound(), "openGall new_attendace_1000.jpg");

    hostReports("shot.jpeg");
    tap(kZoom);
    EXPECT_EQ(lastOutbound(), "jpegOpen shot.jpeg");
    EXPECT_FALSE(stored(kFirstPhoto)) << "no meeting names it any more";

    // From here on the meeting is queued, and the name reported after it must not change what will
    // be sent.
    user->tap("UPLOAD");
    hostReports("late.jpeg");
    EXPECT_EQ(localMeetings().at(0).devicePhoto().text(), "shot.jpeg");
}

TEST_F(MeetingJourney, OneLimitCoversLocalAndCompletedMeetingsAndDamagedRowsAreSkipped)
{
    startAs(server::kManager);
    // One row is cut off in the middle of its JSON, the other is an empty object. Neither may show
    // or stop the rest from loading.
    runSql("INSERT INTO attendance_0 VALUES (1, '{\"testata\": ['), (2, '{}')");
    tap("MEETING");
    recordMeeting("First");
    goBack();
    recordMeeting("Second");
    goBack();

    // Two local meetings and one completed fill the limit of three.
    EXPECT_EQ(count("Attendees: "), 3);
    EXPECT_LT(frameOf("Second").top(), frameOf("First").top());
    EXPECT_TRUE(shows(kNewestCompleted));
    // Two good rows and two damaged ones: skipping a row does not delete it.
    EXPECT_EQ(context().database.open().value("SELECT COUNT(*) FROM attendance_0").toInt(), 4);

    // Drags up the list until more entries appear, at most five times so that a list that never
    // grows fails instead of hanging. The limit then goes from 3 to 8.
    for (int drags = 0; drags < 5 && count("Attendees: ") == 3; ++drags) {
        user->drag({5, 600}, {5, 200});
        user->wait(1s);
    }
    EXPECT_EQ(count("Attendees: "), 8);
}

TEST_F(MeetingJourney, ACompletedMeetingIsOnlyShownAndItsDuplicateNeedsAPlace)
{
    QJsonObject meetings = server.list(server::List::Meetings);
    meetings["records"] =
        QJsonArray{json(R"({"testata": [{"Appello_id": "5", "Appello_titolo": "Dust's end"}],
                                              "righe": [{"Appello_r_nome": "Ada"}]})")};
    server.setList(server::List::Meetings, meetings);
    openList();

    tap("Dust's end");
    for (const char* idle : {"Ada", "Total attendees: *", kZoom})
        tap(idle);
    // Typing throws when no field is being edited, which proves that the tap on the total opened
    // none.
    EXPECT_THROW(user->type("9"), DriveError);
    EXPECT_TRUE(shows("no project"));
    for (const char* editing : {kGallery, kCamera, kAdd, "icon_lente_blue.png", "UPLOAD"})
        EXPECT_FALSE(shows(editing)) << editing;
    goBack();

    tap(kDuplicate);
    // The server's record has no place, so the copy cannot go on until one is given.
    EXPECT_FALSE(shows("CONTINUE"));
    fillIn("Place: *", "Yard");
    tap("CONTINUE");
    // The completed meeting is shown with the apostrophe the server sent; the copy stores a curly
    // one.
    EXPECT_EQ(localMeetings().at(0).title(), "Dust’s end");
}

TEST_F(MeetingJourney, TurningTheDeviceWidensTheFieldsAndKeepsWhatWasTyped)
{
    // Turns twice, so each call starts and ends upright. Finding the frame by the typed text also
    // shows that the text outlived the turn.
    const auto widensOnTurning = [this](const QString& typed) {
        const double before = frameOf(typed).width();
        user->rotate();
        EXPECT_GT(frameOf(typed).width(), before);
        user->rotate();
    };
    openList();
    fillInNewMeeting("Slings");
    widensOnTurning("Slings");
    widensOnTurning("Gate 2");
    tap("CONTINUE");

    tap(kAdd);
    fillIn("Name: *", "Ada");
    widensOnTurning("Ada");
    typeFrom("Position: ", {"Rigger"});
    EXPECT_FALSE(shows("SAVE")) << "the surname is missing";
    fillIn("Surname: *", "Neri");
    tap("SAVE");

    // Upright, the two fields stand one below the other and share a left edge; turned, they stand
    // side by side and share a top.
    EXPECT_EQ(frameOf("Neri").left(), frameOf("Ada").left());
    user->rotate();
    EXPECT_EQ(frameOf("Neri").top(), frameOf("Ada").top());
}

TEST_F(MeetingJourney, ATotalThatIsStillBeingTypedIsKeptWhenThePageIsLeft)
{
    openList();
    recordMeeting("Slings");
    tap("Total attendees: *");
    // No Enter follows, so leaving the page is what has to store the number.
    user->type("31");
    goBack();

    EXPECT_EQ(localMeetings().at(0).totalAttendees(), "31");
}

} // namespace
} // namespace kob::test
