/*
 * Lets the server give spoilt answers while a user acts at random, and checks that the app stays
 * alive, writes and opens files only where it may, and contacts no other host. One test spoils the
 * answers to the reads behind a sound login, the other the login answer itself. Both build on
 * spoilt(), which swaps values anywhere in an answer, and on hostileTexts(), which supplies names
 * and addresses that lead elsewhere. After each stretch of wandering, expectNothingEscaped() looks
 * at the files, connections and database. At the end both heal the server and expect a working
 * app.
 */
#include "endurance/wandering_test.h"
#include "state/json.h"
#include "support/pictures.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>

namespace kob::test {
namespace {

using server::List;

const QString kApi = "/API/v1.4";

constexpr std::pair<const char*, List> kReads[] = {
    {"/fileshare/read.php", List::Files},  {"/inspection/read.php", List::Inspections},
    {"/meeting/read.php", List::Meetings}, {"/inspection/read-voci.php", List::Catalogue},
    {"/cantieri/", List::Sites},           {"/libri/read.php", List::Books},
    {"/libri/read-full.php", List::Books}};

// Values of each JSON kind, many at an edge: 9007199254740993 is 2^53 + 1, which no double holds
// exactly, the number of twenty nines fits no 64-bit integer, and 2026-13-45 has neither a valid
// month nor a valid day.
const QJsonArray kOddValues = json(R"({"values": [
    null, true, 0, -1, 0.5, 1e300, 9007199254740993, "", " ", "0", "-1", "1e308", "1e-300", "nan", "inf",
    "99999999999999999999", "0000-00-00", "2026-13-45 99:99:99", "%1 %s \u0000 \u202e '\"", "<p><ul><li>&#0;<",
    [], [null], [[]], ["1", 2, {}], {}, {"1": {}}]})")["values"]
                                  .toArray();

// DOCUMENTS stands at both ends, so it is visited once right after the start and once after all
// the other sections.
const QStringList kSections = {"DOCUMENTS", "MANAGER'S TOOLS",           "ACTION TRACKER", "INSPECTION",
                               "MEETING",   "SHARED ORVANE EXPERIENCES", "DOCUMENTS"};

/// What the profile of a login answer holds, beside the `apikey`, that the pages show or go by.
const QStringList kProfileKeys = {
    "Referente_id",      "Referente_nome",      "Referente_cognome",      "Referente_mansione",
    "Referente_livello", "Referente_hse_score", "Referente_news_counter", "Aree",
    "Cantieri",          "Categorie_meeting"};

/// The key of a login answer that the app can go on with: a JSON object without a `ResponseCode`, whose
/// `autenticazione` begins with a profile that holds an `apikey` which can go back as it came, a text
/// without the blanks that a query drops.
std::optional<QString> usableKey(const QByteArray& answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    // A missing block, or one that is not a list, gives an undefined value here and so an empty
    // key. No separate check of the shape is needed.
    const QString apikey = document.object().value("autenticazione")[0]["apikey"].toString();
    if (!document.isObject() || document.object().contains("ResponseCode") || apikey.isEmpty() ||
        apikey.contains(' '))
        return std::nullopt;
    return apikey;
}

class HostileAnswers : public WanderingTest {
protected:
    // Has to listen before any hostile text is made, as those hold its port.
    void SetUp() override { ASSERT_TRUE(otherHost_.listen(QHostAddress("127.0.0.2"))); }

    /// Spoils about `percent` of the values of every answer. Whatever file is asked for, there is one.
    void spoilAnswers(int percent)
    {
        // Clears the faults of the round before. The new ones then go from the general to the
        // particular: a picture for any path, a plain success for the API, and a body of its own
        // for each read.
        server.heal();
        server.fail("/", Fault::body(threeSquares("PNG")));
        server.fail(kApi, Fault::responseCode("200"));
        for (const auto& [path, list] : kReads) {
            QJsonObject answer = spoilt(server.list(list), percent).toObject();
            // Added after the spoiling, so these files are there even if the list itself was lost:
            // a value that is no array counts as an empty one.
            if (list == List::Files)
                answer["records"] = withHostileFiles(answer.value("records").toArray());
            // Reads carry a profile too, which takes the place of the one from the login. In this
            // way spoilt profiles reach the pages although the login was sound.
            answer["autenticazione"] = QJsonArray{spoiltProfile(percent)};
            server.fail(kApi + path, Fault::body(encode(answer)));
        }
    }

    /// Answers every read with its list but without a profile, so that the login's profile stays in force.
    void answerReadsWithoutProfile()
    {
        for (const auto& [path, list] : kReads)
            server.fail(kApi + path, Fault::body(encode(server.list(list))));
    }

    /// The sound answer to the login, spoilt once in each way.
    std::vector<QByteArray> spoiltLoginAnswers()
    {
        using Self = HostileAnswers;
        using Spoiler = QByteArray (Self::*)(const QJsonObject& answer, const QJsonObject& profile);
        // All have the same signature so that they fit one table, and each uses only the part it
        // needs. A new way to spoil the answer has to be entered here to take part.
        constexpr Spoiler kSpoilers[] = {&Self::brokenBody, &Self::oddBlock,   &Self::oddApikey,
                                         &Self::oddValues,  &Self::oddProfile, &Self::oddResponseCode};
        const QJsonObject answer = server.loginAnswer(server::kManager.username);
        std::vector<QByteArray> answers;
        for (const Spoiler spoil : kSpoilers)
            answers.push_back((this->*spoil)(answer, firstOf(answer.value("autenticazione"))));
        return answers;
    }

    /// As a user would: the sample login typed into the form, and a tap on its button.
    void logInThroughTheForm()
    {
        // A failure here only leaves this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(shows("LOG IN")) << texts().join('|').toStdString();
        fillIn("Email address", server::kManager.username);
        fillIn("Password", server::kManager.password);
        tap("LOG IN");
        user->wait(1s);
    }

    void wanderThrough(const QString& section)
    {
        // Not a failure: a spoilt profile may have taken the section away.
        if (!shows(section))
            return;
        tap(section);
        // Random acts can leave the app without a scene, and then there is nothing more to act on.
        for (int events = amount(15, 40); events > 0 && user->scene(); --events)
            actAtRandom();
    }

    void expectNothingEscaped()
    {
        // Lists what may exist and so catches any other file, whatever its name. Documents have to
        // lie directly in their folder, as the pattern allows no further slash.
        static const QRegularExpression expected(
            R"(\A(server/.*|photo\.jpg|app/(lock|key|scratch/[^/]+|documents/[^/]+))\z)");
        // Hidden files are included, or a stray name that begins with a dot would go unnoticed.
        for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = QDir(folder.path()).relativeFilePath(files.next());
            EXPECT_TRUE(expected.match(path).hasMatch()) << path.toStdString();
        }
        for (const QString& opened : user->system().openedFiles)
            EXPECT_EQ(QFileInfo(opened).absolutePath(), folder.filePath("app/documents"));
        // Nothing accepts connections on this server, so one made at any time in the test is still
        // pending here.
        EXPECT_FALSE(otherHost_.hasPendingConnections());
        EXPECT_EQ(context().database.open().value("PRAGMA integrity_check").toString(), "ok");
    }

private:
    QByteArray brokenBody(const QJsonObject& answer, const QJsonObject&)
    {
        // Cut off before the last byte at the latest, so this is not the whole answer. Other
        // bodies are sound JSON of the wrong kind, such as the answer wrapped in a list.
        const QByteArray sound = encode(answer);
        const QByteArray bodies[] = {sound.left(dice.between(0, static_cast<int>(sound.size()) - 1)),
                                     encode(QJsonArray{answer}),
                                     "<h1>Error</h1>",
                                     "",
                                     "null",
                                     "\"apikey\"",
                                     sound + "}",
                                     dice.bytes(dice.between(1, 200))};
        return dice.oneOf(bodies);
    }

    /// Not a list, an empty one, or one that does not begin with the profile.
    QByteArray oddBlock(const QJsonObject& sound, const QJsonObject& profile)
    {
        QJsonObject answer = sound;
        // The second chance applies only to what the first leaves: 20 % get an empty list, 25 % of
        // the other 80 %, again 20 %, a list with an odd value before the profile, and the
        // remaining 60 % an odd value in place of the list.
        answer["autenticazione"] = dice.percent(20)   ? QJsonValue(QJsonArray())
                                   : dice.percent(25) ? QJsonArray{oddValue(), profile}
                                                      : oddValue();
        return encode(answer);
    }

    QByteArray oddApikey(const QJsonObject& answer, const QJsonObject& sound)
    {
        QJsonObject profile = sound;
        if (dice.percent(20))
            profile.remove("apikey");
        else
            profile["apikey"] = oddValue();
        return withProfile(answer, profile);
    }

    /// A few keys of the profile are missing or hold odd values or hostile texts.
    QByteArray oddValues(const QJsonObject& answer, const QJsonObject& sound)
    {
        QJsonObject profile = sound;
        // The same key may be drawn more than once, so fewer keys than this may end up changed.
        for (int keys = dice.between(1, 3); keys > 0; --keys)
            if (const QString key = dice.oneOf(kProfileKeys); dice.percent(20))
                profile.remove(key);
            else
                profile[key] = oddValue();
        return withProfile(answer, profile);
    }

    /// Spoilt all through, mostly with its key left alone, which the app could not do without.
    QByteArray oddProfile(const QJsonObject& answer, const QJsonObject& profile)
    {
        QJsonObject changed = spoilt(profile, dice.between(10, 50)).toObject();
        if (dice.percent(80))
            changed["apikey"] = profile.value("apikey");
        return withProfile(answer, changed);
    }

    QByteArray oddResponseCode(const QJsonObject& sound, const QJsonObject&)
    {
        QJsonObject answer = sound;
        // Whatever the value, even null, usableKey() counts the answer as refused, as it goes by
        // the presence of this key alone.
        answer["ResponseCode"] = oddValue();
        return encode(answer);
    }

    static QByteArray withProfile(QJsonObject answer, const QJsonObject& profile)
    {
        answer["autenticazione"] = QJsonArray{profile};
        return encode(answer);
    }

    // Goes down through lists and objects and gives back a changed copy. Each element or member is
    // either replaced as a whole or searched further. A plain value comes back unchanged, because
    // the decision about it was made one level up, and for the same reason the outermost value is
    // not replaced itself.
    QJsonValue spoilt(const QJsonValue& value, int percent)
    {
        if (value.isArray()) {
            QJsonArray elements;
            for (const QJsonValue element : value.toArray())
                elements << (dice.percent(percent) ? oddValue() : spoilt(element, percent));
            return elements;
        }
        if (!value.isObject())
            return value;

        static const QRegularExpression namesAFile("percorso|foto$|thumb|Fileshare_(id|nome|est)|Libro_id");
        QJsonObject members = value.toObject();
        // Walks over a copy of the keys, so members can be removed on the way. With 10 percent, an
        // ordinary member is removed in 3 % of cases and gets an odd value in 7 %. One that names
        // a file first has a chance of 25 % to get a hostile text, whatever the percentage.
        for (const QString& key : members.keys())
            if (key.contains(namesAFile) && dice.percent(25))
                members[key] = dice.oneOf(hostileTexts());
            else if (!dice.percent(percent))
                members[key] = spoilt(members.value(key), percent);
            else if (dice.percent(30))
                members.remove(key);
            else
                members[key] = oddValue();
        return members;
    }

    /// Adds a file for each hostile text under each key that makes a file's name or address.
    QJsonArray withHostileFiles(QJsonArray files)
    {
        const QJsonObject sound = firstOf(server.list(List::Files).value("records"));
        for (const char* key :
             {"Fileshare_id", "Fileshare_nome", "Fileshare_estensione", "Fileshare_percorso"})
            for (const QString& text : hostileTexts()) {
                QJsonObject file = sound;
                // The list grows with each file, so the ids differ. This has to come before the
                // next line, which puts the hostile text in place of the id when that is the key
                // under test.
                file["Fileshare_id"] = QString::number(1000 + files.size());
                file[key] = text;
                files << file;
            }
        return files;
    }

    /// The areas mostly stay, or few pages could be reached.
    QJsonObject spoiltProfile(int percent)
    {
        QJsonObject profile = firstOf(server.loginAnswer(server::kManager.username).value("autenticazione"));
        // Without an `apikey` in the reads, the key from the login stays the one in use.
        profile.remove("apikey");
        QJsonObject changed = spoilt(profile, percent).toObject();
        if (dice.percent(90))
            changed["Aree"] = profile.value("Aree");
        return changed;
    }

    QJsonValue oddValue()
    {
        return dice.percent(25) ? QJsonValue(dice.oneOf(hostileTexts())) : dice.oneOf(kOddValues);
    }

    [[nodiscard]] QStringList hostileTexts() const
    {
        // Leads to otherHost_, so that an app that follows one of these addresses leaves a
        // connection there.
        const QString host = QString("127.0.0.2:%1").arg(otherHost_.serverPort());
        // Ways out of a folder: steps upwards, plain, percent-encoded or with a backslash, an
        // absolute path, and a name of 1204 characters, more than common file systems accept.
        const QStringList paths{"../escaped.png",
                                "../../escaped.png",
                                "/../../escaped",
                                "..",
                                ".",
                                "/",
                                "..%2F..%2Fescaped.png",
                                "..\\escaped.png",
                                folder.filePath("escaped"),
                                QString("long").repeated(300) + ".png"};
        // Names that the app itself uses, such as that of the stored login. A download saved under
        // one of them could replace the app's own data.
        const QStringList ownFiles{"kob_orvane.db", "/photos/kob_orvane.db", "/photos/login.json"};
        const QStringList addresses{'@' + host + "/a.png", "//" + host + "/b.png",
                                    "https://" + host + "/c.png", "<img src=\"http://" + host + "/d.png\">"};
        return paths + ownFiles + addresses;
    }

    QTcpServer otherHost_;
};

INSTANTIATE_TEST_SUITE_P(Endurance, HostileAnswers, testing::Values("iphone", "android-tablet"), deviceLabel);

TEST_P(HostileAnswers, CrashNoPageAndReachNoOtherFolderOrHost)
{
    // Ends with the first round that fails, before later ones bury its cause.
    for (int rounds = amount(2, 30); rounds > 0 && !HasFailure(); --rounds) {
        spoilAnswers(dice.between(2, 15));
        for (const QString& section : kSections) {
            // Starts afresh if the wandering has closed the app or logged the user out. The
            // comparison is by address and not by text, because DOCUMENTS is in the list twice and
            // only its first entry is to force a new start.
            if (!user || !context().dati_login.isLoggedIn() || &section == &kSections.first())
                startAs(server::kManager, GetParam());
            ASSERT_NO_FATAL_FAILURE(returnHome());
            wanderThrough(section);
        }
        expectNothingEscaped();
    }

    // Whatever the spoilt rounds left in the store must not keep the app from working with sound
    // answers.
    server.heal();
    startAs(server::kManager, GetParam());
    expectToTakeInput();
}

TEST_P(HostileAnswers, ALoginAnswerThatCannotBeUsedLeavesTheFormAndAnyOtherCrashesNoPage)
{
    // Set before the start, so that the pages fall back on no other profile than the one from the
    // login under test.
    answerReadsWithoutProfile();
    start(GetParam());
    for (int rounds = amount(1, 40); rounds > 0 && !HasFailure(); --rounds)
        for (const QByteArray& answer : spoiltLoginAnswers()) {
            SCOPED_TRACE(answer.toStdString());
            // Works out from the answer alone what the app should do, and so decides which of the
            // two outcomes below is expected.
            const std::optional<QString> apikey = usableKey(answer);
            // The server honours whatever key it hands out.
            if (apikey)
                server.setProfileValue(server::kManager.username, "apikey", *apikey);
            server.fail(kApi + "/login/", Fault::body(answer));
            ASSERT_NO_FATAL_FAILURE(logInThroughTheForm());

            if (apikey) {
                ASSERT_TRUE(context().dati_login.isLoggedIn());
                EXPECT_TRUE(stored("login.json"));
                for (const QString& section : kSections) {
                    ASSERT_NO_FATAL_FAILURE(returnHome());
                    wanderThrough(section);
                }
                expectNothingEscaped();
                // The app starts again on the login that it stored.
                start(GetParam());
                ASSERT_NO_FATAL_FAILURE(returnHome());
                wanderThrough(dice.oneOf(kSections));
                expectNothingEscaped();
                // Logs out and starts again, so that the next answer finds the form on the screen.
                context().dati_login.logOut();
                start(GetParam());
            } else {
                // A refused login has to say so in an alert and store nothing. With the alert
                // answered the form is free again, so this branch needs no new start.
                const Alert* alert = user->stage().alerts().current();
                ASSERT_NE(alert, nullptr) << texts().join('|').toStdString();
                EXPECT_EQ(alert->title, "Error");
                user->answer("OK");
                EXPECT_FALSE(context().dati_login.isLoggedIn());
                EXPECT_FALSE(stored("login.json"));
                expectNothingEscaped();
            }
        }

    // Both branches end at the form, so a sound login can follow directly, even after the last
    // refusal.
    server.heal();
    ASSERT_NO_FATAL_FAILURE(logInThroughTheForm());
    expectToTakeInput();
}

} // namespace
} // namespace kob::test
