/*
 * Kills the app at random moments while a scripted user works, and checks after each kill that no
 * fact already shown as recorded is gone. Each round prepares the server, starts the app, arms the
 * kill and works until it strikes; then the server and a copy of the app's database are compared
 * with the expected facts. These pass through record(), which holds them in underWay_ while the
 * steps run and moves them to acknowledged_ afterwards; a kill leaves them in underWay_ for
 * expectNothingLost() to settle. The last round runs without a kill, and everything must then
 * reach the server.
 */
#include "endurance/doomed_drive.h"
#include "endurance/recorded_facts.h"
#include "endurance/trial.h"
#include "state/json.h"
#include "state/local_records.h"
#include "support/screen_test.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace kob::test {
namespace {

struct SampleQuestion {
    const char* group;
    /// Its place in the group.
    int row;
    const char* id;
    // Doubles as the name to tap when the photo is added; null for a question that only gets an
    // answer.
    const char* text = nullptr;
};

/// Of the type "Work at height". Those with a text get photos.
constexpr SampleQuestion kQuestions[] = {
    {"SCAFFOLDS", 1, "201", "The scaffold carries an inspection tag from the last seven days"},
    {"SCAFFOLDS", 2, "202"},
    {"LADDERS", 1, "203", "Ladders are tied and reach one metre above the landing"},
    {"FALLS AND DROPPED OBJECTS", 1, "204"},
    {"FALLS AND DROPPED OBJECTS", 2, "205"},
    {"FALLS AND DROPPED OBJECTS", 3, "206"}};

// An open action of a sample inspection.
constexpr auto kTrackedPlace = "Pier 3, east scaffold";
constexpr auto kTrackedObservation = "Guardrails and toe boards are complete on every deck";
constexpr auto kTrackedAction = "9011";

const QString kDatabase = "kob_orvane.db";
// SQLite looks for a rollback journal under exactly this name beside the database. One that is
// still there after a kill marks a transaction that was broken off.
const QString kJournal = kDatabase + "-journal";

constexpr int kIntroMs = 7500;

// A trickle of a byte every 50 ms, which would take an hour and a half to bring a whole answer.
const Fault kFaults[] = {Fault::cutShort(), Fault::loseAnswer(), Fault::dropAfterRequest(),
                         Fault::trickle(50ms, 100'000), Fault::cutWithoutLength()};
constexpr int kQueuePollMs = 5500;

/// A user records one thing after another, while the app is killed and started again and again.
class Kills : public testing::TestWithParam<const char*> {
protected:
    void logIn()
    {
        launch();
        run({"wait", kIntroMs});
        typeFrom("Email address", {server::kManager.username, server::kManager.password});
        run({"wait", 2000});
    }

    // The file and the server's state are set before the launch, as the start already downloads.
    // The loop has no exit of its own: only the Killed exception, thrown out of a command, ends
    // the round.
    void workUntilKilled()
    {
        publishFile();
        chooseWeather();
        launch();
        // From a hundredth of a millisecond to a tenth of a second.
        const std::chrono::microseconds delay(std::lround(std::pow(10, 1 + dice_.upTo(4))));
        // Armed before the intro is waited for, so that the kill can also fall into the start.
        drive_->killAt({documents_, dice_.between(1, 45), delay});
        try {
            run({"wait", kIntroMs});
            if (!updateWaits_ && dice_.percent(30))
                editAction();
            for (;;)
                dice_.percent(50) ? workOnInspection() : workOnMeeting();
        } catch (const DoomedDrive::Killed& killed) {
            drive_.reset();
            // The journal is looked for first, so a kill inside a transaction is counted there and
            // not under the command that was running.
            ++killsDuring_[QDir(documents_).exists(kJournal) ? "a transaction" : killed.command];
        }
    }

    /// Everything acknowledged is on the device or the server. What was under way is there or is not.
    void expectNothingLost()
    {
        Connection db = copyOfDatabase();
        EXPECT_EQ(db.value("PRAGMA integrity_check").toString(), "ok");
        // Facts from the device are inserted second and replace those of the server on the same
        // subject, so a newer value that is not sent yet counts.
        Facts found = factsOnServer(server_);
        found.insert(factsOnDevice(db, documents_));
        updateWaits_ = !kUpdateQueue.ids(db).isEmpty();
        EXPECT_EQ(db.error(), "");

        // Settles what the kill interrupted. If the new value is found, it is binding from now on.
        // If not, the older acknowledged value must still hold, or, for a new subject, an empty
        // one, which means that nothing may be found. With "I" acknowledged and "II" under way,
        // both "II" and "I" pass, but an empty tally fails.
        const Facts underWay = std::exchange(underWay_, {});
        for (const auto& [subject, value] : underWay.asKeyValueRange())
            if (found.value(subject) == value)
                acknowledged_[subject] = value;
            else if (!acknowledged_.contains(subject))
                acknowledged_[subject] = "";
        expectAcknowledgedAmong(found);
    }

    void expectOnlyWholeFiles()
    {
        // The fingerprints add up over the rounds, because files from earlier rounds stay on the
        // device. The requests are cleared so that the next call only goes through new ones.
        for (const server::Request& request : server_.requests())
            if (request.method == "GET")
                wholeFiles_ << fingerprint(server_.file(request.path));
        server_.clearRequests();

        // Matches the beginning of a name, so the database's journal is left out along with the
        // database.
        static const QRegularExpression unreadable(R"(\A(kob_orvane\.db|login\.json|carica_|aggiorna_))");
        for (const QFileInfo& file : QDir(documents_).entryInfoList(QDir::Files)) {
            if (file.fileName().contains(unreadable))
                continue;
            const QByteArray bytes = readFile(file.filePath()).value();
            // A file passes if it equals something the server holds under a requested path or a
            // photo taken here, or if it decodes as a JSON object. A download cut short does
            // neither.
            EXPECT_TRUE(wholeFiles_.contains(fingerprint(bytes)) || decodeObject(bytes))
                << file.fileName().toStdString() << " is not whole: " << bytes.size() << " bytes";
        }
    }

    void finishInPeace()
    {
        server_.heal();
        server_.start();
        launch();
        run({"wait", kIntroMs});
        if (!updateWaits_)
            editAction();
        workOnInspection();
        workOnMeeting();
        // A transfer is waited for only so long, and the machine may be busy.
        for (int polls = 0; polls < 100 && !hasCaughtUp(); ++polls)
            run({"wait", kQueuePollMs});
        EXPECT_TRUE(hasCaughtUp());
        drive_.reset();

        // Only the server is asked here, unlike after a kill: with the queue caught up, a fact
        // that is merely on the device no longer counts.
        expectAcknowledgedAmong(factsOnServer(server_));
        std::cout << inspections_ << " inspections, " << meetings_ << " meetings, " << acknowledged_.size()
                  << " facts\n";
        for (const auto& [work, kills] : killsDuring_)
            std::cout << kills << " kills during " << work.toStdString() << '\n';
    }

private:
    void launch()
    {
        // Replacing the drive destroys the one before it first. The data folder stays the same,
        // which is why one login serves all later starts.
        drive_.emplace(QStringList{"--server", server_.url().toString(), "--ca", server_.certificatePath(),
                                   "--data", folder_.filePath("app"), "--device", GetParam()});
    }

    void run(const QJsonArray& command) { drive_->run(command); }
    void tap(const QString& name, int ordinal = 1) { run({"tap", name, ordinal}); }

    void typeFrom(const QString& label, const QStringList& values)
    {
        // Only the first field is tapped; Enter after each value has to lead to the next one.
        tap(label);
        for (const QString& value : values) {
            run({"type", value});
            run({"key", "enter"});
        }
    }

    void fillIn(const QString& label, const QString& value)
    {
        tap(label);
        run({"type", value});
        run({"tap", 1, 1});
    }

    void letUploadAndGoHome()
    {
        run({"wait", kQueuePollMs});
        run({"key", "back"});
    }

    /// Once `steps` are through, the app has shown these facts as recorded.
    void record(const Facts& facts, const std::function<void()>& steps)
    {
        // Set before the first step, since a kill may strike when the app has stored the fact but
        // not yet shown it. If a step throws, the exchange below is not reached and the facts stay
        // under way.
        underWay_ = facts;
        steps();
        acknowledged_.insert(std::exchange(underWay_, {}));
    }

    void recordByTap(const Facts& facts, const QString& name, int ordinal = 1)
    {
        record(facts, [&] { tap(name, ordinal); });
    }

    [[nodiscard]] bool isKnown(const QString& subject) const
    {
        // An empty value stands for a fact that a kill prevented, so it counts as unknown and the
        // work is done again.
        return !acknowledged_.value(subject).isEmpty();
    }

    /// The place of the latest record of a kind, or of a new one if that has been handed in.
    QString placeToWorkOn(const QString& kind, int& count)
    {
        // Reads the count anew at each call. With a count of 1 and "#1 pier" handed in, the first
        // call asks about "#1 pier" and the last returns "#2 pier".
        const auto place = [&] { return QString("#%1 %2").arg(count).arg(kind); };
        if (count == 0 || isKnown(subject::handedIn(place())))
            ++count;
        return place();
    }

    void workOnInspection()
    {
        const QString place = placeToWorkOn("pier", inspections_);
        tap("INSPECTION");
        if (isKnown(subject::begun(place))) {
            tap(place);
        } else {
            for (const char* name :
                 {"NEW INSPECTION", "select...", "High-risk activities", "select...", "Work at height"})
                tap(name);
            fillIn("Place: *", place);
            recordByTap({{subject::begun(place), kYes}}, "CONTINUE");
        }

        QString openGroup;
        // Resumes an inspection that a kill broke off: questions without a known answer are always
        // answered, the others again in about three cases of ten, which may change their value.
        for (const SampleQuestion& question : kQuestions) {
            if (isKnown(subject::answer(place, question.id)) && dice_.percent(70))
                continue;
            // A group is tapped only when it differs from the last one worked on. Skipped
            // questions do not count, so a group with nothing to answer is never opened.
            if (std::exchange(openGroup, question.group) != question.group)
                tap(question.group);
            answer(place, question);
        }
        recordByTap({{subject::handedIn(place), kYes}}, "UPLOAD");
        letUploadAndGoHome();
    }

    void answer(const QString& place, const SampleQuestion& question)
    {
        const bool conforms = dice_.percent(50);
        // The row picks the button among those of the same name: question 206 takes the third
        // "Conform" or "N/A".
        recordByTap({{subject::answer(place, question.id), conforms ? "C" : "NA"}},
                    conforms ? "Conform" : "N/A", question.row);
        if (!question.text)
            return;
        tap(question.text);
        const QString photo = preparePhoto();
        takePhoto();
        recordByTap({{subject::photo(place, question.id), photo}}, "SAVE");
    }

    void workOnMeeting()
    {
        const QString place = placeToWorkOn("gate", meetings_);
        tap("MEETING");
        if (isKnown(subject::begun(place)))
            tap("Talk at " + place);
        else
            beginMeeting(place);

        // The photo is prepared while the arguments are evaluated, before anything is under way,
        // so a kill during the preparation leaves no fact to settle.
        record({{subject::photo(place), preparePhoto()}}, [this] { takePhoto(); });
        tap("icon_aggiungi.png");
        // One mark for each attendee: with "II" acknowledged, the next one makes "III". After a
        // kill that lost the third, the same "III" is tried again.
        const QString tally = acknowledged_.value(subject::attendees(place)) + 'I';
        record({{subject::attendees(place), tally}}, [this] {
            typeFrom("Name: *", {"Ada", "Neri", "Orvane", "Rigger"});
        });
        recordByTap({{subject::handedIn(place), kYes}}, "UPLOAD");
        letUploadAndGoHome();
    }

    void beginMeeting(const QString& place)
    {
        for (const char* name : {"NEW MEETING", "select...", "Toolbox talk"})
            tap(name);
        fillIn("Title: *", "Talk at " + place);
        fillIn("Place: *", place);
        const QString photo = preparePhoto();
        takePhoto();
        recordByTap({{subject::begun(place), kYes}, {subject::photo(place), photo}}, "CONTINUE");
    }

    void editAction()
    {
        for (const char* name : {"ACTION TRACKER", kTrackedPlace, kTrackedObservation})
            tap(name);
        const QString remedy = "Remedy " + dice_.bytes(4).toHex();
        fillIn("Action taken / Suggested: ", remedy);
        // The action exists on the server before the first edit, so its present value is taken as
        // acknowledged. Otherwise a kill before the save would file an empty value, and the
        // untouched action would count as a failure.
        const QString action = subject::action(kTrackedAction);
        if (!acknowledged_.contains(action))
            acknowledged_[action] = factsOnServer(server_).value(action);
        recordByTap({{action, remedy}}, "SAVE");
        tap("UPLOAD");
        letUploadAndGoHome();
    }

    /// Gives the fingerprint of the next photo, which is like no other.
    QString preparePhoto()
    {
        constexpr int kSide = 400;
        // One byte per pixel. QImage expects rows aligned to four bytes here, so the side has to
        // stay a multiple of four.
        const QByteArray noise = dice_.bytes(qsizetype{kSide} * kSide);
        const QString path = folder_.filePath("photo.jpg");
        EXPECT_TRUE(
            QImage(reinterpret_cast<const uchar*>(noise.data()), kSide, kSide, QImage::Format_Grayscale8)
                .save(path));
        run({"photo", path});
        // Taken from the saved JPEG, not from the noise, as the file's bytes are what has to
        // arrive. The same path is overwritten by the next photo.
        return *wholeFiles_.insert(fingerprint(readFile(path)));
    }

    void takePhoto()
    {
        tap("icon_photo.png");
        run({"wait", 600});
    }

    /// So that each start has something to download.
    void publishFile()
    {
        QJsonObject list = server_.list(server::List::Files);
        QJsonArray records = list["records"].toArray();
        // The first record serves as a template, so the list must not be empty. The id follows
        // from the length: with 3 records the new one is 1003, and the next call makes 1004.
        QJsonObject file = records.first().toObject();
        const QString id = QString::number(1000 + records.size());
        const QString path = "/files/" + id + ".pdf";
        file["Fileshare_id"] = id;
        file["Fileshare_percorso"] = path;
        const QByteArray bytes = dice_.bytes(dice_.between(50'000, 1'500'000));
        file["Fileshare_dimensione"] = QString::number(bytes.size());
        list["records"] = records << file;
        // The file is put in place before the list names it, so the list never points to something
        // the server lacks.
        server_.putFile(path, bytes);
        server_.setList(server::List::Files, list);
        published_ << id + "_dropped-objects.pdf";
    }

    void chooseWeather()
    {
        // Ends the last round's trouble first, so that faults do not pile up. Then 1 to 15 stops
        // the server, 16 to 45 breaks one route, and 46 to 100 leaves it healthy.
        server_.heal();
        server_.start();
        const int roll = dice_.between(1, 100);
        if (roll <= 15)
            server_.stop();
        else if (roll <= 45)
            server_.fail(dice_.oneOf(QStringList{"/files/", "/API/v1.4/inspection/", "/API/v1.4/meeting/"}),
                         dice_.oneOf(kFaults));
    }

    /// A copy, so that it is left to the app to recover from a broken-off transaction.
    [[nodiscard]] Connection copyOfDatabase() const
    {
        for (const QString& name : {kDatabase, kJournal}) {
            // QFile::copy does not overwrite, so the old copy has to go first. This also matters
            // when the app has no journal now: a stale one beside the new copy could be rolled
            // back into it.
            QFile::remove(folder_.filePath(name));
            QFile::copy(documents_ + '/' + name, folder_.filePath(name));
        }
        return Connection(folder_.filePath(kDatabase));
    }

    [[nodiscard]] bool hasCaughtUp() const
    {
        Connection db = copyOfDatabase();
        return factsOnDevice(db, documents_).isEmpty() &&
               std::ranges::all_of(published_,
                                   [this](const QString& name) { return QDir(documents_).exists(name); });
    }

    void expectAcknowledgedAmong(const Facts& found) const
    {
        // A missing subject yields an empty value, which fits only facts filed as empty. Facts
        // that are found but were never acknowledged are ignored.
        for (const auto& [subject, value] : acknowledged_.asKeyValueRange())
            EXPECT_EQ(found.value(subject), value) << subject.toStdString();
    }

    Dice dice_;
    // Stands before the members whose initialisers use its path, and outlives them and the drive
    // on destruction.
    QTemporaryDir folder_;
    const QString documents_ = folder_.filePath("app/documents");
    server::StandInServer server_{folder_.filePath("server")};
    std::optional<DoomedDrive> drive_;

    Facts acknowledged_;
    Facts underWay_;
    QSet<QString> wholeFiles_;
    QStringList published_;
    std::map<QString, int> killsDuring_;
    int inspections_ = 0;
    int meetings_ = 0;
    /// An inspection whose update is queued cannot be edited.
    bool updateWaits_ = false;
};

INSTANTIATE_TEST_SUITE_P(Endurance, Kills, testing::Values("iphone", "ipad", "android", "android-tablet"),
                         deviceLabel);

TEST_P(Kills, LoseNothingThatWasShownAsRecorded)
{
    logIn();
    for (int kill = 1; kill <= amount(5, 50); ++kill) {
        workUntilKilled();
        expectNothingLost();
        expectOnlyWholeFiles();
        // The checks before this only note their failures. Stopping here names the kill that
        // caused them and keeps later rounds from building on a broken state.
        ASSERT_FALSE(HasFailure()) << "after kill " << kill;
    }
    finishInPeace();
    expectOnlyWholeFiles();
}

} // namespace
} // namespace kob::test
