/*
 * Walks inspections from the form through answers, photos and actions to the upload, and on into
 * the action tracker. The fixture's helpers each begin on a certain page: openList() comes first,
 * then fillInForm() or beginInspection(). Results are checked on the screen, in the local
 * database, among the stored files and on the fake server. Stopping the server or locking the
 * database brings about the failures that the app must survive without losing work.
 */
#include "state/json.h"
#include "state/local_records.h"
#include "support/journey_test.h"

namespace kob::test {
namespace {

using server::List;
using testing::IsSupersetOf;

// Of the sample type "Work at height", and of the newest sample inspection, which is of that type.
const QString kTag = "The scaffold carries an inspection tag from the last seven days";
const QString kGuardrails = "Guardrails and toe boards are complete on every deck";
const QString kLadders = "Ladders are tied and reach one metre above the landing";
const QString kNewestPlace = "Pier 3, east scaffold";

const QString kArrow = "icon_load_carica.png";
const QString kPending = "icon_load_carica_di_nuovo.png";
const QString kTrash = "icon_trash.png";
const QString kCamera = "icon_photo.png";
const QString kGallery = "icon_gallery.png";
const QString kMagnifier = "icon_lente_blue.png";
const QString kZoom = "icon_lente.png";
const QString kUnsaved = "The data could not be saved";

/// Long enough for a poll of the queues and a retry.
constexpr auto kUploadTime = 16s;

class InspectionJourney : public JourneyTest {
protected:
    void openList(const QString& device = "iphone")
    {
        startAs(server::kManager, device);
        tap("INSPECTION");
    }

    /// From the list, up to "CONTINUE".
    void fillInForm(const QString& place = "Pier 4")
    {
        tap("NEW INSPECTION");
        // Choosing a category comes first; the second "select..." then offers the types that
        // belong to it.
        tap("select...");
        tap("High-risk activities");
        tap("select...");
        tap("Work at height");
        fillIn("Place: *", place);
    }

    /// From the list to a sheet whose first group is open.
    void beginInspection()
    {
        fillInForm();
        tap("CONTINUE");
        tap("SCAFFOLDS");
    }

    void answerTheOtherGroups()
    {
        // The ladders have one question and the falls three. With the two on scaffolds they make
        // the six of this type, and the upload needs all of them answered.
        tap("LADDERS");
        tap("N/A");
        tap("FALLS AND DROPPED OBJECTS");
        for (const int row : {1, 2, 3})
            tap("Conform", row);
    }

    QByteArray takePhoto(const QString& button, const QColor& color)
    {
        // The picture has to be ready before the button asks for it. The bytes are returned so
        // that a test can compare them with the stored or uploaded file.
        const QByteArray jpeg = preparePhoto(color);
        tap(button);
        user->wait(600ms);
        return jpeg;
    }

    void closeAction(const QString& observation)
    {
        // Needs a sheet on which the action is visible. The state's field reads "Opened", and
        // tapping it brings up the choice.
        tap(observation);
        tap("Opened");
        tap("Closed");
        tap("SAVE");
    }

    /// Keeps the app from writing or, with "EXCLUSIVE", from reading too, until it is dropped.
    [[nodiscard]] std::optional<Connection> lockDatabase(const QString& how = "IMMEDIATE")
    {
        // The open transaction holds the lock and changes nothing. A test must keep the returned
        // value for as long as the lock is needed, and can end it early with reset().
        Connection lock = context().database.open();
        lock.run("BEGIN " + how);
        return lock;
    }

    void expectAlert(const QString& message)
    {
        // A failed ASSERT leaves this helper but not the calling test, so the alert then stays
        // unanswered and later steps may fail as well.
        ASSERT_EQ(alertMessage(), message);
        user->answer("OK");
    }

    [[nodiscard]] std::vector<QJsonObject> localRecords()
    {
        Connection db = context().database.open();
        return kLocalInspections.all(db);
    }

    [[nodiscard]] QJsonValue newestOnServer() const
    {
        return server.list(List::Inspections).value("records")[0];
    }

    [[nodiscard]] std::optional<QByteArray> serverFile(const QJsonValue& path) const
    {
        return server.file(path.toString());
    }

    // Besides changing the key, this cuts the server's list down to this single record, so tests
    // that need several inspections cannot use it.
    void changeNewestOnServer(const QString& headerKey, const QString& value)
    {
        QJsonObject record = newestOnServer().toObject();
        QJsonObject header = firstOf(record.value("testata"));
        header[headerKey] = value;
        record["testata"] = QJsonArray{header};
        server.setList(List::Inspections, {{"records", QJsonArray{record}}});
    }
};

class InspectionRoad : public InspectionJourney, public testing::WithParamInterface<const char*> {};

// Runs each InspectionRoad test once per device, with the device's name as the suffix of the
// test's name.
INSTANTIATE_TEST_SUITE_P(, InspectionRoad, testing::Values("iphone", "android"),
                         [](const auto& run) { return run.param; });

TEST_P(InspectionRoad, RecordedOfflineArrivesOnceTheServerIsBackAndIsClosedInTheTracker)
{
    openList(GetParam());
    // Stopped after the list has been read: the form still needs the types and sites, which now
    // have to come from the device.
    server.stop();
    fillInForm("St Mary's pier");
    tap("CONTINUE");
    tap("SCAFFOLDS");
    tap("Conform");
    tap("Not Conform", 2);
    tap(kTag);
    const QByteArray answerPhoto = takePhoto(kCamera, Qt::red);
    tap("SAVE");
    // The text appears twice by now, first as the question and then as the action that "Not
    // Conform" created.
    tap(kGuardrails, 2);
    fillIn("Action taken / Suggested: ", "Fit a rail");
    fillIn("By: ", "T.O.");
    tap("Date: ");
    tap("SET");
    const QByteArray actionPhoto = takePhoto(kGallery, Qt::blue);
    tap("SAVE");
    const DateRecord today = context().now();

    // Restarts the app while the server is still away, so everything seen from here on was stored
    // during the first run. The typed apostrophe comes back as a typographic one.
    start(GetParam());
    tap("INSPECTION");
    EXPECT_FALSE(shows(kArrow));
    tap("St Mary’s pier");
    // One conform and one non-conform answer make the 50%.
    EXPECT_THAT(texts(), IsSupersetOf<QString>({"2/2", "1/6", "50%", kGuardrails, "Fit a rail", "T.O.",
                                                getDate(today, kShownDate)}));
    // Uploading is offered once every question has an answer, and four are still open.
    EXPECT_FALSE(shows("UPLOAD"));
    answerTheOtherGroups();
    // Four conform and one not give 4/5. The "N/A" counts on neither side, otherwise it would be
    // 66%.
    EXPECT_TRUE(shows("80%"));
    tap("UPLOAD");
    user->wait(kUploadTime);
    // The inspection now waits in the queue, where it can no longer be deleted.
    EXPECT_TRUE(shows(kPending));
    EXPECT_FALSE(shows(kTrash));
    // Taken before the server returns, because a successful upload removes the local record.
    const QJsonObject recorded = localRecords().at(0);

    server.start();
    user->wait(kUploadTime);
    const auto uploads = server.requests("/API/v1.4/inspection/create.php");
    // The failed attempts must not lead to a second copy once the server answers.
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(firstOf(json(uploads[0].part("dati")->bytes).value("records")), recorded);
    const QJsonValue arrived = newestOnServer();
    EXPECT_EQ(arrived["testata"][0]["Checklist_pk"], "St Mary’s pier");
    EXPECT_EQ(arrived["testata"][0]["Cantiere_id"], "1");
    QStringList results;
    for (const QJsonObject& answer : viewsOf(arrived["righe"]))
        results << answer["Checklist_v_id"].toString() + answer["Checklist_r_risultato"].toString();
    EXPECT_EQ(results.join(' '), "201C 202NC 203NA 204C 205C 206C");
    EXPECT_EQ(arrived["azioni"][0]["Checklist_a_data_compilazione"], getDate(today, kStoredDate));
    EXPECT_EQ(serverFile(arrived["righe"][0]["Checklist_r_foto"]), answerPhoto);
    EXPECT_EQ(serverFile(arrived["azioni"][0]["Checklist_a_foto"]), actionPhoto);
    // Only after the arrival may the record and both its photos leave the device; the card moves
    // down to the completed ones.
    EXPECT_TRUE(localRecords().empty());
    EXPECT_FALSE(stored("1000_domanda_201.jpg"));
    EXPECT_FALSE(stored("local_1000_azione_Guardrailsandtoeboardsarecompleteoneverydeck.jpg"));
    EXPECT_GT(frameOf("St Mary’s pier").top(), frameOf("Inspections completed").top());

    goBack();
    tap("ACTION TRACKER");
    tap("St Mary’s pier");
    closeAction(kGuardrails);
    tap("UPLOAD");
    // The edit already counts on the device, so the inspection leaves the tracker before the
    // server has heard of it.
    EXPECT_FALSE(shows("St Mary’s pier"));
    user->wait(kUploadTime);
    EXPECT_EQ(newestOnServer()["azioni"][0]["Checklist_a_stato"], "C");
    // Closing the action sends its other fields along unchanged.
    EXPECT_EQ(newestOnServer()["azioni"][0]["Checklist_a_azione"], "Fit a rail");
}

TEST_P(InspectionRoad, APhotoTakenAgainReplacesTheStoredOneOnlyOnSave)
{
    openList(GetParam());
    beginInspection();
    tap("Not Conform");
    // Row 1 is the question and row 2 the action with the same text. Each has a photo file of its
    // own, so both go through the same steps.
    for (const auto& [row, file] :
         {std::pair{1, "1000_domanda_201.jpg"},
          {2, "local_1000_azione_Thescaffoldcarriesaninspectiontagfromthelastsevendays.jpg"}}) {
        tap(kTag, row);
        const QByteArray first = takePhoto(kCamera, Qt::red);
        tap("SAVE");

        tap(kTag, row);
        takePhoto(kCamera, Qt::green);
        // Going back without "SAVE" drops the green photo, and the file must still hold the red
        // one.
        goBack();
        EXPECT_EQ(stored(file), first);

        tap(kTag, row);
        const QByteArray last = takePhoto(kGallery, Qt::blue);
        tap("SAVE");
        EXPECT_EQ(stored(file), last);
    }
}

TEST_F(InspectionJourney, NothingMovesOnWhileTheWorkCannotBeStored)
{
    openList();
    // Presses the button under a write lock, expects the alert and an unchanged page, then frees
    // the database and presses again. The second press moves the test on to its next step.
    const auto refusedOnce = [this](const QString& button) {
        const QStringList before = texts();
        auto lock = lockDatabase();
        tap(button);
        expectAlert(kUnsaved);
        EXPECT_THAT(texts(), testing::UnorderedElementsAreArray(before)) << button.toStdString();
        lock.reset();
        tap(button);
    };

    fillInForm();
    refusedOnce("CONTINUE");
    tap("SCAFFOLDS");
    refusedOnce("Not Conform");
    // The question's photo page comes first, then the editor of its action; each stores its work
    // through its own "SAVE".
    for (const int row : {1, 2}) {
        tap(kTag, row);
        refusedOnce("SAVE");
    }
    tap("Conform", 2);
    answerTheOtherGroups();
    refusedOnce("UPLOAD");
    EXPECT_TRUE(shows(kPending));
}

TEST_F(InspectionJourney, EditsThatCannotBeReadAreNotWorkedOver)
{
    openList();
    tap(kNewestPlace);
    closeAction(kGuardrails);
    goBack();

    const auto lock = lockDatabase("EXCLUSIVE");
    // Makes the list read again while the database is shut. The arrow from the earlier edit must
    // stay: a failed read is not the same as having no edits.
    context().views.groups_walkabout.refresh();
    EXPECT_TRUE(shows(kArrow));
    tap(kNewestPlace);
    // Opening the sheet without the stored edits would let new ones overwrite them, so the list
    // stays in front.
    expectAlert("The data could not be read");
    EXPECT_TRUE(shows("NEW INSPECTION"));
}

TEST_F(InspectionJourney, TheFormsChoicesFollowEachOther)
{
    openList();
    tap("NEW INSPECTION");
    tap("select a category");
    tap("select...");
    tap("Routine inspections");
    tap("select...");
    // A draft is not offered as a type.
    EXPECT_FALSE(shows("Night shift check (draft)"));
    tap("General site walkabout");
    tap("English");
    tap("Italiano");
    EXPECT_FALSE(shows("CONTINUE"));
    fillIn("Place: *", "Pier 4");
    EXPECT_TRUE(shows("CONTINUE"));

    tap("Routine inspections");
    tap("High-risk activities");
    // The type chosen before does not survive this change of category, so the form is incomplete
    // again.
    EXPECT_FALSE(shows("CONTINUE"));
    tap("select...");
    tap("Work at height");
    tap("High-risk activities");
    // This time the type stays: the form can go on at once, and the sheet opens as "Lavori in
    // quota", in the language picked earlier.
    tap("Routine inspections");
    tap("CONTINUE");
    EXPECT_THAT(texts(), IsSupersetOf({"Lavori in quota", "PONTEGGI", "Giulia Ferraro", "0/6", "0%"}));

    goBack();
    EXPECT_LT(frameOf("Pier 4").top(), frameOf("Inspections completed").top());
}

TEST_F(InspectionJourney, AUserWithoutASiteCannotContinue)
{
    // Must precede the login, so that the profile arrives without a site.
    server.setProfileValue(server::kManager.username, "Cantieri", QJsonArray());
    openList();
    fillInForm();
    EXPECT_FALSE(shows("CONTINUE"));
}

TEST_F(InspectionJourney, TheTrashAsksAndThenDeletesTheRecordWithItsPhotos)
{
    openList();
    beginInspection();
    tap(kTag);
    EXPECT_FALSE(shows("SAVE")) << "a question without an answer takes no photo";
    tap("Conform");
    tap(kTag);
    takePhoto(kCamera, Qt::red);
    tap("SAVE");
    goBack();

    tap(kTrash);
    user->answer("NO");
    // The photo is still there after "NO", which shows that nothing is deleted before the answer.
    EXPECT_TRUE(stored("1000_domanda_201.jpg"));
    tap(kTrash);
    user->answer("YES");
    EXPECT_FALSE(shows("Pier 4"));
    EXPECT_FALSE(stored("1000_domanda_201.jpg"));
    EXPECT_TRUE(localRecords().empty());
}

TEST_F(InspectionJourney, ACompletedInspectionTakesPhotosOnlyWhereItHasNoneAndItsArrowSendsThem)
{
    // Gives the inspection an app id, which the rows of the update have to carry at the end.
    changeNewestOnServer("Checklist_app_id", "1007");
    openList();
    tap(kNewestPlace);
    tap("SCAFFOLDS");
    // This answer already has a photo, so the page only lets the user enlarge it.
    tap(kGuardrails);
    EXPECT_TRUE(shows(kZoom));
    EXPECT_FALSE(shows(kCamera) || shows("SAVE"));
    goBack();
    EXPECT_FALSE(shows("UPLOAD"));

    const int magnifiers = count(kMagnifier);
    tap("Conform"); // The given answer is part of its row.
    const QByteArray photo = takePhoto(kCamera, Qt::red);
    tap("SAVE");
    // The new photo earns its row a magnifier, and with something to send the sheet now offers the
    // upload.
    EXPECT_EQ(count(kMagnifier), magnifiers + 1);
    EXPECT_TRUE(shows("UPLOAD"));

    goBack();
    tap(kArrow);
    tap(kNewestPlace);
    EXPECT_TRUE(shows(kPending)) << "a queued card opens nothing";
    user->wait(kUploadTime);
    EXPECT_EQ(serverFile(newestOnServer()["righe"][0]["Checklist_r_foto"]), photo);
    const auto updates = server.requests("/API/v1.4/inspection/update.php");
    const QJsonValue sent = json(updates.at(0).part("dati")->bytes).value("records")[0];
    EXPECT_EQ(sent["righe"][0]["Checklist_app_id"], "1007");
    EXPECT_FALSE(shows(kPending) || shows(kArrow));
}

TEST_F(InspectionJourney, TheSheetOfAQueuedInspectionChangesNothing)
{
    openList();
    server.stop();
    // The entry is written straight into the queue and has to name the newest sample inspection.
    // The server is stopped first, so that the entry cannot be sent during the test.
    ASSERT_TRUE(context().database.write([](Connection& db) { kUpdateQueue.add(db, "512"); }));
    tap(kNewestPlace);
    // No editor may open here; the next tap needs the sheet to be still in front.
    tap(kLadders);
    tap("SCAFFOLDS");
    EXPECT_FALSE(shows(kCamera) || shows("UPLOAD"));
    tap(kTag);
    EXPECT_FALSE(shows("SCAFFOLDS") || shows(kCamera) || shows("SAVE"));
}

TEST_F(InspectionJourney, ARecordOfAnUnknownTypeShowsItsActionsAndFollowsTheServersChanges)
{
    changeNewestOnServer("Checklist_t_id", "99");
    openList();
    // Builds on the record already changed, so the unknown type remains. The app has read the old
    // site by now and has to take over the new one on the pull.
    changeNewestOnServer("Cantiere_id", "2");
    user->drag({2, 100}, {2, 600});
    user->wait(1s);
    EXPECT_EQ(count("HT-221 - Harbour Tunnel"), 2) << "as the title and as the project";

    tap(kNewestPlace);
    // Without its type the sheet has no questions, hence 0/0 and no groups, but the actions come
    // from the record itself.
    EXPECT_THAT(texts(), IsSupersetOf<QString>({kNewestPlace, kGuardrails, "8 Jan 2027", "0/0"}));
    EXPECT_FALSE(shows("SCAFFOLDS"));
}

TEST_F(InspectionJourney, LocalInspectionsTakeTheRowsFirstAndTheFooterAddsFive)
{
    openList();
    // Five bare records, written past the app. Leaving the list and entering it again makes it
    // read them.
    ASSERT_TRUE(context().database.write([](Connection& db) {
        for (const int number : {1, 2, 3, 4, 5})
            kLocalInspections.insert(db, number,
                                     {{"testata", QJsonArray{QJsonObject{{"Checklist_app_id", number}}}}});
    }));
    goBack();
    tap("INSPECTION");
    EXPECT_EQ(count("Manager: "), 3);

    // One drag may not reach the footer, so up to three are made, stopping once more rows have
    // appeared. Three rows plus five make eight: five local ones with a trash icon and three
    // completed.
    for (int drags = 0; drags < 3 && count("Manager: ") == 3; ++drags) {
        user->drag({2, 600}, {2, 200});
        user->wait(1s);
    }
    EXPECT_EQ(count(kTrash), 5);
    EXPECT_EQ(count("Manager: "), 8);
}

TEST_F(InspectionJourney, TheTrackerListsWhatIsStillOpenAfterTheUsersEdits)
{
    startAs(server::kManager);
    tap("ACTION TRACKER");
    EXPECT_EQ(count("Manager: "), 3);
    tap(kNewestPlace);
    closeAction(kGuardrails);
    // One of two actions is closed, so the inspection stays in the tracker, with an arrow for the
    // edit that has not been sent.
    goBack();
    EXPECT_FALSE(shows(kGuardrails));
    EXPECT_TRUE(shows(kLadders) && shows(kArrow));

    tap(kNewestPlace);
    closeAction(kLadders);
    goBack();
    EXPECT_FALSE(shows(kNewestPlace));
    EXPECT_TRUE(shows("South portal")) << "the next one with an open action moves up";
}

TEST_F(InspectionJourney, AGroupThatOpensClosesTheOtherAndStaysInView)
{
    openList();
    user->rotate();
    tap("Ward block B, ground floor");
    tap("ACCESS AND HOUSEKEEPING");
    const QString next = "PERSONAL PROTECTIVE EQUIPMENT";
    const QPointF finger(2, 370);
    // Works out how far to lift the finger so that the title of the next group ends up near 120,
    // with the open group mostly scrolled out above it.
    const QPointF lifted = finger - QPointF(0, frameOf(next).top() - 120);
    user->press(finger);
    user->move(lifted);
    user->wait(100ms);
    user->release(lifted);

    tap(next);
    EXPECT_FALSE(shows("Walkways are clear, level and well lit"));
    // Closing the group above takes away its height, which would carry the tapped title off the
    // screen. The page scrolls to make up for it, leaving the group's edge at 80 and the title at
    // 85.
    EXPECT_NEAR(frameOf(next).top(), 85, 0.01) << "the title lies 5 below the group's top edge";
}

TEST_F(InspectionJourney, TheTrackerTheEditorAndThePhotoPageFollowATurnOfTheDevice)
{
    startAs(server::kManager);
    // Turns the device back after measuring, so each call starts upright and the widths are
    // comparable.
    const auto expectWider = [this](const QString& name) {
        const double upright = frameOf(name).width();
        user->rotate();
        EXPECT_GT(frameOf(name).width(), upright) << name.toStdString();
        user->rotate();
    };
    tap("ACTION TRACKER");
    expectWider(kLadders);
    tap(kNewestPlace);
    tap(kLadders);
    expectWider(kLadders);
    goBack();
    tap("SCAFFOLDS");
    tap(kTag);
    user->rotate();
    // The button is centred on the new width, give or take one point for rounding.
    EXPECT_NEAR(frameOf("SAVE").center().x(), user->stage().size().width() / 2, 1);
}

} // namespace
} // namespace kob::test
