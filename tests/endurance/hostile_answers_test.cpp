#include "endurance/wandering_test.h"
#include "state/json.h"
#include "support/pictures.h"

#include <QDirIterator>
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

const QJsonArray kOddValues = json(R"({"values": [
    null, true, 0, -1, 0.5, 1e300, 9007199254740993, "", " ", "0", "-1", "1e308", "1e-300", "nan", "inf",
    "99999999999999999999", "0000-00-00", "2026-13-45 99:99:99", "%1 %s \u0000 \u202e '\"", "<p><ul><li>&#0;<",
    [], [null], [[]], ["1", 2, {}], {}, {"1": {}}]})")["values"]
                                  .toArray();

const QStringList kSections = {"DOCUMENTS", "MANAGER'S TOOLS",           "ACTION TRACKER", "INSPECTION",
                               "MEETING",   "SHARED ORVANE EXPERIENCES", "DOCUMENTS"};

class HostileAnswers : public WanderingTest {
protected:
    void SetUp() override { ASSERT_TRUE(otherHost_.listen(QHostAddress("127.0.0.2"))); }

    /// Spoils about `percent` of the values of every answer. Whatever file is asked for, there is one.
    void spoilAnswers(int percent)
    {
        server.heal();
        server.fail("/", Fault::body(threeSquares("PNG")));
        server.fail(kApi, Fault::responseCode("200"));
        for (const auto& [path, list] : kReads) {
            QJsonObject answer = spoilt(server.list(list), percent).toObject();
            if (list == List::Files)
                answer["records"] = withHostileFiles(answer.value("records").toArray());
            answer["autenticazione"] = QJsonArray{spoiltProfile(percent)};
            server.fail(kApi + path, Fault::body(encode(answer)));
        }
    }

    void wanderThrough(const QString& section)
    {
        if (!shows(section))
            return;
        tap(section);
        for (int events = amount(15, 40); events > 0 && user->scene(); --events)
            actAtRandom();
    }

    void expectNothingEscaped()
    {
        static const QRegularExpression expected(
            R"(\A(server/.*|photo\.jpg|app/(lock|key|scratch/[^/]+|documents/[^/]+))\z)");
        for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = QDir(folder.path()).relativeFilePath(files.next());
            EXPECT_TRUE(expected.match(path).hasMatch()) << path.toStdString();
        }
        for (const QString& opened : user->system().openedFiles)
            EXPECT_EQ(QFileInfo(opened).absolutePath(), folder.filePath("app/documents"));
        EXPECT_FALSE(otherHost_.hasPendingConnections());
        EXPECT_EQ(context().database.open().value("PRAGMA integrity_check").toString(), "ok");
    }

private:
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
        const QString host = QString("127.0.0.2:%1").arg(otherHost_.serverPort());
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
    for (int rounds = amount(2, 30); rounds > 0 && !HasFailure(); --rounds) {
        spoilAnswers(dice.between(2, 15));
        for (const QString& section : kSections) {
            if (!user || !context().dati_login.isLoggedIn() || &section == &kSections.first())
                startAs(server::kManager, GetParam());
            ASSERT_NO_FATAL_FAILURE(returnHome());
            wanderThrough(section);
        }
        expectNothingEscaped();
    }

    server.heal();
    startAs(server::kManager, GetParam());
    expectToTakeInput();
}

} // namespace
} // namespace kob::test
