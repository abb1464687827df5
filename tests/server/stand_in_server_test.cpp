#include "server/stand_in_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace kob::server {
namespace {

const QString kSites = "/API/v1.4/cantieri/";
const QString kInspections = "/API/v1.4/inspection/";
const QString kMeetings = "/API/v1.4/meeting/";

const QByteArray kNewInspection = R"({
    "testata": [{"Checklist_app_id": 1000, "Cantiere_id": "1", "Checklist_pk": "Pier 9"}],
    "righe": [{"Checklist_app_id": 1000, "Checklist_v_id": "101", "Checklist_app_foto": "answer.jpg"}],
    "azioni": [{"Checklist_a_app_id": 1, "Checklist_a_stato": "O", "Checklist_app_foto": "action.jpg"}]})";
const QByteArray kNewMeeting = R"({
    "testata": [{"Appello_app_id": 1000, "Appello_foto": "crew.jpg"}], "righe": [{"Appello_app_id": 1000}]})";

QByteArray toJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

QString encoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

class StandInServerTest : public testing::Test {
protected:
    QNetworkRequest requestFor(const QString& target) const
    {
        QSslConfiguration tls;
        tls.setCaCertificates(QSslCertificate::fromPath(server->certificatePath()));
        QNetworkRequest request(server->url().toString() + target);
        request.setSslConfiguration(tls);
        return request;
    }

    /// The body, or nothing after an error of any kind.
    static std::optional<QByteArray> finish(QNetworkReply* reply)
    {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        return reply->error() == QNetworkReply::NoError ? std::optional(reply->readAll()) : std::nullopt;
    }

    static QJsonValue jsonOf(QNetworkReply* reply)
    {
        return QJsonDocument::fromJson(finish(reply).value_or("")).object();
    }

    std::optional<QByteArray> get(const QString& target) { return finish(network.get(requestFor(target))); }

    QJsonValue post(const QString& target)
    {
        QNetworkRequest request = requestFor(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return jsonOf(network.post(request, QByteArray()));
    }

    QJsonValue logIn(const Login& login)
    {
        return post("/API/v1.4/login/?username=" + encoded(login.username) +
                    "&password=" + encoded(login.password));
    }

    QJsonValue read(const QString& path) { return post(path + "?apikey=" + encoded(apikey)); }

    /// Gives the `ResponseCode`. Each photo's bytes are the name of its part.
    QString upload(const QString& path, const QByteArray& record, const QStringList& photos = {})
    {
        const QJsonObject sender{
            {"apikey", apikey}, {"App_unique_id", "1700000000"}, {"Device_imei", device}};
        QHttpMultiPart body(QHttpMultiPart::FormDataType);
        const auto add = [&](const QString& name, const QByteArray& bytes) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QString(R"(form-data; name="%1"; filename="%1.bin")").arg(name));
            part.setBody(bytes);
            body.append(part);
        };
        for (const QString& name : photos)
            add(name, name.toUtf8());
        add("dati", R"({"autenticazione": [)" + toJson(sender) + R"(], "records": [)" + record + "]}");
        return jsonOf(network.post(requestFor(path), &body))["ResponseCode"].toString();
    }

    qsizetype count(List list) const { return server->list(list).value("records").toArray().size(); }

    QTemporaryDir folder;
    std::optional<StandInServer> server{std::in_place, folder.path()};
    QNetworkAccessManager network;
    QString apikey = server->loginAnswer(kManager.username).value("autenticazione")[0]["apikey"].toString();
    QString device = "phone";
};

TEST_F(StandInServerTest, OnlyTheKeyOfALoginThatStillHoldsIsServed)
{
    EXPECT_EQ(logIn({kForeman.username, kManager.password})["ResponseCode"], "404");
    apikey = logIn(kForeman)["autenticazione"][0]["apikey"].toString();
    const QJsonObject profile = read(kSites)["autenticazione"][0].toObject();
    EXPECT_EQ(profile["Referente_nome"], "Tom");
    EXPECT_FALSE(profile.contains("password"));
    EXPECT_EQ(profile["apikey"], apikey) << "as the operator's server echoes it";
    const QJsonValue echo = read(kSites)["richiesta"];
    EXPECT_EQ(echo["parametri"][0]["apikey"], apikey) << "as other servers repeat it";
    EXPECT_EQ(echo["chiave"], apikey);
    EXPECT_TRUE(get("/news/?apikey=" + encoded(apikey)));

    server->revokeLogin(kForeman.username);
    for (const QString& refused : {QString(apikey), QString()}) {
        apikey = refused;
        EXPECT_EQ(read(kSites)["ResponseCode"], "401");
        EXPECT_EQ(upload(kMeetings + "create.php", kNewMeeting), "401");
        EXPECT_FALSE(get("/news/?apikey=" + encoded(apikey)));
    }

    apikey = logIn(kForeman)["autenticazione"][0]["apikey"].toString();
    EXPECT_TRUE(read(kSites)["cantieri"].isArray());
}

TEST_F(StandInServerTest, RepeatsTheKeyInsideItsTextsAndServesALinkThatCarriesAKeyToItsUserAlone)
{
    server->setList(List::Sites, QJsonObject{{"cantieri", QJsonArray{QJsonObject{
                                                              {"plain", "/a?apikey={apikey}"},
                                                              {"url", "{apikey:url}"},
                                                              {"lower", "{apikey:url-lower}"},
                                                              {"twice", "{apikey:twice}"},
                                                              {"json", "{apikey:json}"},
                                                          }}}});
    server->putFile("/files/plan.pdf", "plan");
    const QByteArray body =
        finish(network.post(requestFor(kSites + "?apikey=" + encoded(apikey)), QByteArray())).value_or("");
    const QJsonValue site = QJsonDocument::fromJson(body)["cantieri"][0];
    EXPECT_EQ(site["plain"], "/a?apikey=" + apikey);
    EXPECT_EQ(site["url"], "sample%2Bkey%2Fgiulia%261%23");
    EXPECT_EQ(site["lower"], "sample%2bkey%2fgiulia%261%23");
    EXPECT_EQ(site["twice"], "sample%252Bkey%252Fgiulia%25261%2523");
    EXPECT_TRUE(body.contains(R"("json":"sample+key\/giulia&1#")"));
    EXPECT_TRUE(
        body.contains(R"("uri":"REQUEST_URI=\/API\/v1.4\/cantieri\/?apikey=sample%2Bkey%2Fgiulia%261%23")"))
        << body.constData();
    EXPECT_EQ(QJsonDocument::fromJson(body)["richiesta"]["autorizzazione"], "Bearer " + apikey);

    EXPECT_EQ(get("/files/plan.pdf?apikey=" + encoded(apikey)), "plan");
    EXPECT_EQ(get("/files/plan.pdf"), "plan");
    EXPECT_FALSE(get("/files/plan.pdf?apikey="));
    EXPECT_FALSE(get("/files/plan.pdf?apikey=9"));
}

TEST_F(StandInServerTest, UploadsComeBackWithTheirPhotosAfterARestart)
{
    ASSERT_EQ(upload(kInspections + "create.php", kNewInspection, {"fotoriga101", "fotoaction1"}), "200");
    ASSERT_EQ(upload(kMeetings + "create.php", kNewMeeting, {"foto"}), "200");
    EXPECT_THAT(server->requests(kInspections).at(0).parts,
                testing::ElementsAre(testing::Field(&Part::name, "fotoriga101"),
                                     testing::Field(&Part::name, "fotoaction1"),
                                     testing::Field(&Part::name, "dati")));
    server.emplace(folder.path());

    const QJsonValue inspection = read(kInspections + "read.php")["records"][0];
    EXPECT_EQ(inspection["testata"][0]["Checklist_pk"], "Pier 9");
    EXPECT_EQ(inspection["righe"][0]["Checklist_id"], "513");
    EXPECT_EQ(get(inspection["righe"][0]["Checklist_r_foto"].toString()), "fotoriga101");
    EXPECT_EQ(get(inspection["azioni"][0]["Checklist_a_foto"].toString()), "fotoaction1");
    const QJsonValue meeting = read(kMeetings + "read.php")["records"][0];
    EXPECT_EQ(get(meeting["testata"][0]["Appello_foto"].toString()), "foto");
    EXPECT_FALSE((toJson(inspection.toObject()) + toJson(meeting.toObject())).contains("_app_"));
}

TEST_F(StandInServerTest, AnUpdateChangesOnlyWhatItNames)
{
    const QJsonValue before = read(kInspections + "read.php")["records"];
    QJsonObject action = before[0]["azioni"][1].toObject();
    const QString actionId = action["Checklist_a_id"].toString();
    action["Checklist_a_app_id"] = actionId;
    action["Checklist_a_stato"] = "C";
    const QJsonObject edits{{"azioni", QJsonArray{action}}, {"righe", QJsonArray{before[0]["righe"][0]}}};

    ASSERT_EQ(upload(kInspections + "update.php", toJson(edits), {"fotoaction" + actionId, "fotoriga201"}),
              "200");

    const QJsonValue after = read(kInspections + "read.php")["records"];
    EXPECT_EQ(after[0]["azioni"][1]["Checklist_a_stato"], "C");
    EXPECT_EQ(get(after[0]["azioni"][1]["Checklist_a_foto"].toString()), "fotoaction" + actionId.toUtf8());
    EXPECT_EQ(get(after[0]["righe"][0]["Checklist_r_foto"].toString()), "fotoriga201");
    EXPECT_EQ(after[0]["azioni"][0], before[0]["azioni"][0]);
    for (qsizetype other = 1; other < count(List::Inspections); ++other)
        EXPECT_EQ(after[other], before[other]);
}

TEST_F(StandInServerTest, ARecordIsStoredOncePerDeviceHoweverOftenItIsSent)
{
    const QString create = kMeetings + "create.php";
    const qsizetype before = count(List::Meetings);

    server->fail(create, Fault::cutShort());
    EXPECT_EQ(upload(create, kNewMeeting), "");
    EXPECT_EQ(count(List::Meetings), before);

    server->fail(create, Fault::loseAnswer());
    EXPECT_EQ(upload(create, kNewMeeting), "");
    EXPECT_EQ(count(List::Meetings), before + 1);

    server->heal();
    EXPECT_EQ(upload(create, kNewMeeting), "200");
    EXPECT_EQ(upload(create, "{}"), "400");
    EXPECT_EQ(count(List::Meetings), before + 1);

    device = "tablet";
    EXPECT_EQ(upload(create, kNewMeeting), "200");
    EXPECT_EQ(count(List::Meetings), before + 2);
}

TEST_F(StandInServerTest, AStalledAnswerEndsWhenHealedAndBreaksWhenTheNetworkGoes)
{
    server->putFile("/plan.pdf", "first, second");
    const auto stalledDownload = [&](const Fault& fault) {
        server->clearRequests();
        server->fail("/plan", fault);
        QNetworkReply* reply = network.get(requestFor("/plan.pdf"));
        while (server->requests().empty())
            QCoreApplication::processEvents();
        return reply;
    };

    for (const Fault& fault : {Fault::stall(), Fault::stallHalfway()}) {
        QNetworkReply* released = stalledDownload(fault);
        EXPECT_TRUE(get("/privacy/"));
        EXPECT_FALSE(released->isFinished());
        server->heal();
        EXPECT_EQ(finish(released), "first, second");

        QNetworkReply* broken = stalledDownload(fault);
        server->stop();
        EXPECT_FALSE(finish(broken));
        EXPECT_FALSE(get("/privacy/"));
        server->start();
    }
}

TEST_F(StandInServerTest, ItsFaultsOfTheNetworkLookAsTheyWouldOnARealLink)
{
    const QByteArray document = QByteArray("0123456789").repeated(600);
    server->putFile("/plan.pdf", document);
    const auto download = [&](const Fault& fault) {
        server->fail("/plan", fault);
        QNetworkReply* reply = network.get(requestFor("/plan.pdf"));
        const std::optional<QByteArray> body = finish(reply);
        return std::pair(reply->hasRawHeader("Content-Length"), body);
    };

    EXPECT_EQ(download(Fault::withoutLength()), std::pair(false, std::optional(document)));
    // Qt takes each cut for the end, and the cuts fall at 1/2, 2/3 and 3/4.
    server->fail("/plan", Fault::cutWithoutLength());
    for (const qsizetype parts : {2, 3, 4}) {
        QNetworkReply* reply = network.get(requestFor("/plan.pdf"));
        EXPECT_EQ(finish(reply), document.left(document.size() * (parts - 1) / parts));
    }
    const auto [declared, padded] = download(Fault::oversized(100'000));
    EXPECT_TRUE(declared);
    EXPECT_EQ(padded.value_or("").size(), 100'000);
    EXPECT_EQ(padded.value_or("").trimmed(), document);

    const QString create = kMeetings + "create.php";
    const qsizetype before = count(List::Meetings);
    server->fail(create, Fault::dropAfterRequest());
    EXPECT_EQ(upload(create, kNewMeeting), "");
    EXPECT_EQ(count(List::Meetings), before + 1);

    server->heal();
    const StandInServer signedByAuthority(folder.filePath("signed"), 0, StandInServer::Log::Requests,
                                          Issuer::Authority);
    EXPECT_NE(signedByAuthority.certificatePath(), folder.filePath("signed/certificate.pem"));
    const QSslCertificate authority = QSslCertificate::fromPath(signedByAuthority.certificatePath()).value(0);
    const QSslCertificate leaf =
        QSslCertificate::fromPath(folder.filePath("signed/certificate.pem")).value(0);
    EXPECT_EQ(leaf.issuerDisplayName(), authority.subjectDisplayName());
    EXPECT_NE(leaf.subjectDisplayName(), authority.subjectDisplayName());
}

/// What a plain GET of the path brought over TLS, and whether the server ended it with TLS's closing alert.
struct RawAnswer {
    QByteArray bytes;
    bool closedCleanly = false;
};

TEST_F(StandInServerTest, ItsCutsOfDownloadsLookAsABrokenLinkOrAProxyWouldMakeThem)
{
    const QByteArray document = QByteArray("0123456789").repeated(6000);
    server->putFile("/plan.pdf", document);
    const auto rawGet = [&](const Fault& fault) {
        server->fail("/plan", fault);
        QSslSocket socket;
        QSslConfiguration tls = socket.sslConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(server->certificatePath()));
        socket.setSslConfiguration(tls);
        RawAnswer answer;
        QObject::connect(&socket, &QSslSocket::alertReceived, [&](QSsl::AlertLevel, QSsl::AlertType type) {
            answer.closedCleanly = answer.closedCleanly || type == QSsl::AlertType::CloseNotify;
        });
        QObject::connect(&socket, &QSslSocket::encrypted,
                         [&] { socket.write("GET /plan.pdf HTTP/1.1\r\nHost: stand-in\r\n\r\n"); });
        QObject::connect(&socket, &QIODevice::readyRead, [&] { answer.bytes += socket.readAll(); });
        QEventLoop loop;
        QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, &QEventLoop::quit);
        socket.connectToHostEncrypted(server->url().host(), static_cast<quint16>(server->url().port()),
                                      "127.0.0.1");
        loop.exec();
        answer.bytes = answer.bytes.mid(answer.bytes.indexOf("\r\n\r\n") + 4);
        return answer;
    };

    // The server's own close begins with TLS's closing alert; a broken link's does not, and it breaks at the
    // same byte each time.
    const RawAnswer closed = rawGet(Fault::withoutLength());
    EXPECT_EQ(closed.bytes, document);
    EXPECT_TRUE(closed.closedCleanly);
    for (int time = 0; time < 2; ++time) {
        const RawAnswer cut = rawGet(Fault::cutAtSameByte(1000));
        EXPECT_EQ(cut.bytes, document.chopped(1000));
        EXPECT_FALSE(cut.closedCleanly);
    }

    // A part of the file, as 206 or as 200, with the range that it is.
    for (const int status : {206, 200}) {
        server->fail("/plan", Fault::partial(status));
        QNetworkReply* reply = network.get(requestFor("/plan.pdf"));
        EXPECT_EQ(finish(reply), document.left(document.size() / 2));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        EXPECT_EQ(reply->rawHeader("Content-Range"), "bytes 0-29999/60000");
    }

    // Half of the compressed file, with the length of that half: Qt takes what it decompresses for whole.
    server->fail("/plan", Fault::cutGzip());
    QNetworkReply* decompressed = network.get(requestFor("/plan.pdf"));
    const QByteArray part = finish(decompressed).value_or("");
    EXPECT_EQ(decompressed->rawHeader("Content-Encoding"), "gzip");
    EXPECT_TRUE(part.size() > 0 && part.size() < document.size() && document.startsWith(part)) << part.size();

    // Blanks without end, until the server stops by itself.
    for (const auto& [bytes, lasting] : {std::pair(qint64{3} << 20, std::chrono::minutes(1)),
                                         std::pair(qint64{1} << 40, std::chrono::minutes(0))}) {
        server->fail("/plan", Fault::endless(bytes, lasting));
        QNetworkReply* endless = network.get(requestFor("/plan.pdf"));
        const QByteArray blanks = finish(endless).value_or("");
        EXPECT_FALSE(endless->hasRawHeader("Content-Length"));
        EXPECT_LE(blanks.size(), bytes);
        EXPECT_EQ(blanks.count(' '), blanks.size());
    }
}

TEST_F(StandInServerTest, ServesEveryPathThatTheSampleDataNames)
{
    QByteArray answers;
    for (const QString& path : {kInspections + "read.php", kMeetings + "read.php"})
        answers += toJson(read(path).toObject());
    const QJsonValue files = read("/API/v1.4/fileshare/read.php");
    answers += toJson(files.toObject());
    for (const QJsonValue book : post("/API/v1.4/libri/read.php")["libri"].toArray())
        answers +=
            toJson(post("/API/v1.4/libri/read-full.php?libroid=" + book["Libro_id"].toString()).toObject());
    EXPECT_TRUE(answers.contains("Riga_foto"));

    QSet<QString> paths{"/signup/", "/privacy/"};
    for (const auto& match : QRegularExpression(R"re(: "(/[^"]+)")re").globalMatch(answers))
        paths.insert(match.captured(1));
    for (const QString& path : paths)
        EXPECT_TRUE(get(path)) << path.toStdString();
    for (const QJsonValue file : files["records"].toArray()) {
        EXPECT_EQ(get(file["Fileshare_percorso"].toString()).value_or("").size(),
                  file["Fileshare_dimensione"].toString().toLongLong());
    }
}

TEST_F(StandInServerTest, NoPathLeadsOutOfTheServedFilesOrAroundTheKeyCheck)
{
    server->putFile("/plan.pdf", "plan");
    for (const char* path :
         {"/..%2Fkey.pem", "/files%2F..%2F..%2Flists/users.json", "/key.pem", "/files", "/news//"})
        EXPECT_FALSE(get(path)) << path;
}

} // namespace
} // namespace kob::server
