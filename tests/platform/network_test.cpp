#include "platform/stepped_clock.h"
#include "server/disk.h"
#include "server/stand_in_server.h"
#include "support/held_memory.h"
#include "support/values.h"
#include "support/waiting.h"

#include <QSslCertificate>
#include <QTemporaryDir>

namespace kob::test {
namespace {

using server::Fault;

constexpr auto kBookList = "/API/v1.4/libri/read.php";

class Http : public testing::Test {
protected:
    [[nodiscard]] QUrl url(const QString& path) const { return {server.url().toString() + path}; }

    void startPost(Network& through, const QUrl& address)
    {
        // Empty means that no callback has come yet. A failed transfer is stored as the text
        // "transport error", so the two can be told apart.
        answer.reset();
        through.post(address, owner, [this](const auto& body) { answer = body.value_or("transport error"); });
    }

    QByteArray post(const QString& path = "/x")
    {
        startPost(network, url(path));
        settle(network);
        // Throws if no callback came, so a lost answer fails the test.
        return answer.value();
    }

    /// Whether a download of the path succeeds. Each goes into a file of its own, named by `name`.
    bool download(const QString& path, const QString& name, Network::IsWhole isWhole = {})
    {
        std::optional<bool> outcome;
        const auto target = std::make_shared<AtomicFile>(folder.filePath(name), folder.path());
        // The file gets its name only if the transfer succeeded and the commit did too. `target`
        // is shared, as both the transfer and this callback use it.
        network.download(
            url(path), target, owner, {}, [&](bool succeeded) { outcome = succeeded && target->commit(); },
            std::move(isWhole));
        settle(network);
        return outcome.value();
    }

    /// Lets the app's time pass a second at a time, and the server's a little real time with each.
    void passSlowly(Duration time)
    {
        // 59 s of the app's time take 59 steps and a little over a second of real time.
        for (const Duration end = clock.now() + time; clock.now() < end;) {
            clock.advance(1s);
            linger(20ms);
        }
    }

    bool probe()
    {
        std::optional<bool> reached;
        network.probe(server.url(), owner, [&](bool succeeded) { reached = succeeded; });
        // The result must not be reported from inside the call to `probe` itself.
        EXPECT_FALSE(reached.has_value());
        settle(network);
        return reached.value();
    }

    // The order of these members matters: the server keeps its files in the folder, and the
    // network needs the clock and the server's certificate. They are destroyed in reverse, so the
    // folder goes last.
    QTemporaryDir folder;
    server::StandInServer server{folder.filePath("server")};
    SteppedClock clock;
    Network network{clock, server.certificatePath()};
    Tag owner;
    std::optional<QByteArray> answer;
};

TEST_F(Http, DeliversTheBodyWhateverTheStatus)
{
    for (const int status : {200, 400, 401, 403, 404, 418, 500, 503}) {
        const QByteArray body = R"({"ResponseCode": ")" + QByteArray::number(status) + "\"}";
        // Set for "/", the fault also applies to the paths below it, such as "/x".
        server.fail("/", Fault::body(body, status));
        EXPECT_EQ(post(), body);

        answer.reset();
        std::vector<FormPart> parts;
        parts.push_back({"a", "b", "c/d", std::make_unique<QFile>(server.certificatePath())});
        // The content has to be open for reading before the parts are handed over.
        ASSERT_TRUE(parts[0].content->open(QIODevice::ReadOnly));
        network.postForm(url("/x"), std::move(parts), owner, [this](const auto& got) { answer = got; });
        settle(network);
        EXPECT_EQ(answer, body);
    }
    // Eight statuses, each with one plain post and one form. A request sent twice would show here.
    EXPECT_EQ(server.requests().size(), 16U);
}

TEST_F(Http, ACutAnswerAndARefusedConnectionAreTransportErrors)
{
    server.fail("/", Fault::cutShort());
    EXPECT_EQ(post("/API/v1.4/libri/read.php"), "transport error");
    EXPECT_EQ(post("/not-found"), "transport error");
    server.stop();
    EXPECT_EQ(post(), "transport error");
}

TEST_F(Http, AStalledTransferFailsAfterThirtySeconds)
{
    server.fail("/", Fault::stall());
    startPost(network, url("/x"));
    // The request must have reached the server before the clock moves, so that the thirty seconds
    // measure the stall.
    waitUntil([&] { return !server.requests().empty(); });

    clock.advance(29s);
    EXPECT_FALSE(answer);
    clock.advance(1s);
    EXPECT_EQ(answer, "transport error");

    // The same `Network` goes on working after a timeout.
    server.fail("/", Fault::body("back"));
    EXPECT_EQ(post(), "back");
}

TEST_F(Http, EachRequestGoesOutOnceWhenTheConnectionDropsAfterTheServerHasReadIt)
{
    server.fail("/", Fault::dropAfterRequest());
    server.putFile("/plan.pdf", "%PDF");
    // A post, a form and a download. Each takes its `Network` as a parameter because the loop
    // below makes a new one for it.
    const std::function<void(Network&)> requests[] = {
        [this](Network& fresh) {
            startPost(fresh, url(kBookList));
            settle(fresh);
            EXPECT_EQ(answer, "transport error");
        },
        [this](Network& fresh) {
            std::vector<FormPart> parts;
            parts.push_back(
                {"dati", "a.json", "file/json", std::make_unique<QFile>(server.certificatePath())});
            ASSERT_TRUE(parts[0].content->open(QIODevice::ReadOnly));
            answer.reset();
            fresh.postForm(url("/API/v1.4/inspection/create.php"), std::move(parts), owner,
                           [this](const auto& body) { answer = body.value_or("transport error"); });
            settle(fresh);
            EXPECT_EQ(answer, "transport error");
        },
        [this](Network& fresh) {
            std::optional<bool> outcome;
            fresh.download(url("/plan.pdf"),
                           std::make_shared<AtomicFile>(folder.filePath("plan"), folder.path()), owner, {},
                           [&](bool succeeded) { outcome = succeeded; });
            settle(fresh);
            // Compared with `false`, since an empty `outcome` would mean that the callback never
            // came.
            EXPECT_EQ(outcome, false);
        },
    };
    // Qt sends a request again at once up to three times, on a connection that has not failed before.
    for (const auto& request : requests) {
        server.clearRequests();
        Network fresh(clock, server.certificatePath());
        request(fresh);
        EXPECT_EQ(server.requests().size(), 1U);
    }
}

TEST_F(Http, ATrickleFailsOnceItHasTakenLongerThanWhatHasArrivedIsAllowedWhateverLengthItAnnounces)
{
    // A minute is granted to begin with, and what arrives at the rate of `kSlowLink` buys a second
    // for each second: thirty seconds' worth makes 90 s.
    EXPECT_EQ(Network::timeAllowed(0), 60s);
    EXPECT_EQ(Network::timeAllowed(Network::kSlowLink * 30), 90s);

    server.putFile("/plan.pdf", QByteArray(2000, 'x'));
    // Its own length, and one of 30 MB that would buy over an hour if it counted.
    for (const qint64 announced : {qint64{0}, qint64{30} << 20}) {
        server.fail("/", Fault::trickle(10ms, announced));
        startPost(network, url(kBookList));
        // Bytes keep arriving during these steps, so the limit on stalls does not end the
        // transfer. At 59 s the first minute is still running; at 64 s it is over, and the few
        // bytes received have not bought the extra seconds.
        passSlowly(59s);
        EXPECT_FALSE(answer) << announced;
        passSlowly(5s);
        EXPECT_EQ(answer, "transport error") << announced;

        std::optional<bool> outcome;
        network.download(url("/plan.pdf"),
                         std::make_shared<AtomicFile>(folder.filePath("plan"), folder.path()), owner, {},
                         [&](bool succeeded) { outcome = succeeded; });
        passSlowly(59s);
        EXPECT_FALSE(outcome) << announced;
        passSlowly(5s);
        EXPECT_EQ(outcome, false) << announced;
        EXPECT_FALSE(QFile::exists(folder.filePath("plan")));
    }
}

TEST_F(Http, RedirectsAreGivenNoMoreTimeInAllThanTheFirstRequest)
{
    server.putFile("/to.pdf", "file");
    // The download reports the same two texts as the post, so one loop can check both.
    const std::function<void()> requests[] = {
        [this] { startPost(network, url("/hop1")); },
        [this] {
            answer.reset();
            network.download(url("/hop1"), std::make_shared<AtomicFile>(folder.filePath("to"), folder.path()),
                             owner, {},
                             [this](bool succeeded) { answer = succeeded ? "file" : "transport error"; });
        },
    };
    for (const auto& request : requests) {
        server.clearRequests();
        server.fail("/hop1", Fault::slowRedirect("/hop2"));
        server.fail("/hop2", Fault::slowRedirect("/hop3"));
        server.fail("/hop3", Fault::slowRedirect("/to.pdf"));
        request();
        // Each hop takes 25 s, short of a stall, and alone well within its time.
        for (const QString hop : {"/hop1", "/hop2"}) {
            waitUntil([&] { return !server.requests(hop).empty(); });
            clock.advance(25s);
            // Lets the held redirect finish, which sends the client on to the next hop.
            server.heal(hop);
        }
        waitUntil([&] { return !server.requests("/hop3").empty(); });
        // 25 + 25 + 9 = 59 s in all, still within the minute. The next two seconds make 61. A
        // clock that began anew at each hop would stand at 11 s.
        clock.advance(9s);
        EXPECT_FALSE(answer);
        clock.advance(2s);
        EXPECT_EQ(answer, "transport error");
        // Lets go of whatever is still held. Even then the last redirect must not be followed, as
        // its transfer has already failed.
        server.heal();
        settle(network);
        EXPECT_TRUE(server.requests("/to.pdf").empty());
    }
}

TEST_F(Http, AnAnswerLargerThanTheLargestFailsAndIsNeverHeldWhole)
{
    constexpr qint64 kLargest = 4 << 20;
    Network bounded(clock, server.certificatePath(), kLargest);
    // Once with the length announced and once without, so the limit must hold for the bytes that
    // arrive as well as for the header. An answer of exactly the largest size passes; one byte
    // more fails.
    for (const bool declared : {true, false}) {
        server.fail(kBookList, Fault::oversized(kLargest, declared));
        startPost(bounded, url(kBookList));
        settle(bounded);
        EXPECT_EQ(answer.value_or("").size(), kLargest);
        EXPECT_TRUE(QJsonDocument::fromJson(*answer).isObject());

        server.fail(kBookList, Fault::oversized(kLargest + 1, declared));
        startPost(bounded, url(kBookList));
        settle(bounded);
        EXPECT_EQ(answer, "transport error");
    }

    // Of a gigabyte, no more than a few times the largest answer is ever held.
    const qint64 before = heldMemory();
    // The peak is sampled each time the wait checks its condition, while the transfer runs. The
    // bound is 12 MB, against an answer of 1 GB.
    qint64 most = before;
    server.fail(kBookList, Fault::oversized(qint64{1} << 30, false));
    startPost(bounded, url(kBookList));
    waitUntil([&] {
        most = std::max(most, heldMemory());
        return bounded.underWay().empty();
    });
    EXPECT_EQ(answer, "transport error");
    EXPECT_LT(most - before, 3 * kLargest);
}

TEST_F(Http, ADownloadWithoutALengthOfItsOwnIsWholeWhenTheCallerSaysSo)
{
    // 9 bytes repeated 20,000 times: 180,000 bytes.
    const QByteArray document = QByteArray("%PDF-1.4 ").repeated(20'000);
    server.putFile("/plan.pdf", document);
    server.fail("/plan.pdf", Fault::cutWithoutLength());
    // Qt takes the close of the connection for the end of the answer.
    EXPECT_TRUE(download("/plan.pdf", "unchecked"));
    EXPECT_EQ(readFile(folder.filePath("unchecked")), document.left(document.size() / 2));

    std::vector<qint64> asked;
    // Stands for a caller that knows how long the document should be. It also notes the lengths it
    // is asked about.
    const auto refuseShort = [&](qint64 length) {
        asked.push_back(length);
        return length >= document.size();
    };
    EXPECT_FALSE(download("/plan.pdf", "cut", refuseShort));
    EXPECT_FALSE(QFile::exists(folder.filePath("cut")));
    server.fail("/plan.pdf", Fault::withoutLength());
    EXPECT_TRUE(download("/plan.pdf", "whole", refuseShort));
    EXPECT_EQ(readFile(folder.filePath("whole")), document);
    server.heal();
    // This answer announces its length, so the transfer can tell by itself whether it is whole.
    EXPECT_TRUE(download("/plan.pdf", "sized", refuseShort));
    EXPECT_THAT(asked, testing::ElementsAre(document.size() * 2 / 3, document.size()));
}

TEST_F(Http, AnExtraCertificateMayBeAnAuthority)
{
    const server::StandInServer signedByAuthority(
        folder.filePath("signed"), 0, server::StandInServer::Log::Requests, server::Issuer::Authority);
    Network trusting(clock, signedByAuthority.certificatePath());
    startPost(trusting, QUrl(signedByAuthority.url().toString() + kBookList));
    settle(trusting);
    EXPECT_TRUE(QJsonDocument::fromJson(answer.value()).isObject());
    // The same `Network` refuses the fixture's server, which that authority did not sign. The
    // connection fails before a request is sent, so that server has seen none.
    startPost(trusting, url(kBookList));
    settle(trusting);
    EXPECT_EQ(answer, "transport error");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Http, AnExtraCertificateMayBeAnIntermediateAuthorityOrTheServersOwn)
{
    // As an operator's server does, this one presents its own certificate and an intermediate authority's,
    // signed by a root that nobody trusts.
    const QString keptIn = folder.filePath("operator");
    server::StandInServer operatorServer(keptIn, 0, server::StandInServer::Log::Requests,
                                         server::Issuer::Intermediate);
    // Given the server's folder again, this has to return the files that the server uses. With
    // newly made ones none of the three paths below would be accepted.
    const server::Certificate files = server::Certificate::keptIn(keptIn, server::Issuer::Intermediate);
    const QString own = folder.filePath("own.pem");
    // The server's file also holds the intermediate, so its first certificate alone is written out
    // here.
    server::writeFile(own, QSslCertificate::fromPath(files.path).value(0).toPem());
    const server::Certificate stranger =
        server::Certificate::keptIn(folder.filePath("stranger"), server::Issuer::Intermediate);

    for (const QString& trusted : {files.trustPath, files.intermediatePath, own}) {
        Network trusting(clock, trusted);
        startPost(trusting, QUrl(operatorServer.url().toString() + kBookList));
        settle(trusting);
        EXPECT_TRUE(QJsonDocument::fromJson(answer.value()).isObject()) << trusted.toStdString();
    }
    // The accepted requests above must not count in the check at the end.
    operatorServer.clearRequests();
    for (const QString& trusted : {stranger.trustPath, stranger.intermediatePath}) {
        Network wary(clock, trusted);
        startPost(wary, QUrl(operatorServer.url().toString() + kBookList));
        settle(wary);
        EXPECT_EQ(answer, "transport error");
    }
    EXPECT_TRUE(operatorServer.requests().empty());
}

TEST_F(Http, AnExtraIntermediateThatDoesNotSayThatItIsAnAuthorityVouchesForNobody)
{
    const QString keptIn = folder.filePath("operator");
    server::StandInServer operatorServer(keptIn, 0, server::StandInServer::Log::Requests,
                                         server::Issuer::UnmarkedIntermediate);
    const server::Certificate files =
        server::Certificate::keptIn(keptIn, server::Issuer::UnmarkedIntermediate);

    // Trusts the intermediate's file, as the test above does with success. The difference lies in
    // the certificate, which does not say that it may sign others.
    Network wary(clock, files.intermediatePath);
    startPost(wary, QUrl(operatorServer.url().toString() + kBookList));
    settle(wary);
    EXPECT_EQ(answer, "transport error");
    EXPECT_TRUE(operatorServer.requests().empty());
}

TEST_F(Http, RedirectsWithinTheOriginAreFollowedEachAsARequestOfItsOwn)
{
    server.putFile("/to.pdf", "file");
    for (const int status : {301, 302, 303, 307, 308}) {
        server.clearRequests();
        server.fail("/from", Fault::redirect("/to.pdf", status));
        EXPECT_TRUE(download("/from", "redirected")) << status;
        EXPECT_EQ(readFile(folder.filePath("redirected")), "file");
        // A POST goes on as a GET, unless the status says that it keeps its method.
        EXPECT_EQ(post("/from"), status < 307 ? "file" : "<h1>Not found</h1>");
        // One from the download and one from the post.
        EXPECT_EQ(server.requests("/from").size(), 2U);
        EXPECT_EQ(server.requests("/to.pdf").size(), 2U);
    }

    server.clearRequests();
    server.fail("/from", Fault::redirect("/from"));
    EXPECT_FALSE(download("/from", "endless"));
    // The first request and five redirects, after which the download gives up.
    EXPECT_EQ(server.requests("/from").size(), 6U);

    const QByteArray port = QByteArray::number(server.url().port());
    for (const QByteArray& elsewhere :
         {"https://localhost:" + port + "/to.pdf", "http://127.0.0.1:" + port + "/to.pdf",
          QByteArray("//localhost/to.pdf")}) {
        server.clearRequests();
        server.fail("/from", Fault::redirect(elsewhere));
        EXPECT_FALSE(download("/from", "elsewhere"));
        EXPECT_EQ(post("/from"), "transport error");
        EXPECT_TRUE(server.requests("/to.pdf").empty()) << elsewhere.toStdString();
    }
}

TEST_F(Http, AnAnswerWhoseOwnerIsGoneIsDropped)
{
    startPost(network, url("/x"));
    // Cancelled while the request is under way. Not even a transport error is reported afterwards,
    // so `answer` stays empty.
    owner.cancel();
    settle(network);
    EXPECT_FALSE(answer);
}

TEST_F(Http, AServerWithAnUntrustedCertificateReceivesNoRequest)
{
    const server::StandInServer other(folder.filePath("other"));
    // First no extra certificate at all, then one that belongs to a different server.
    for (const QString& trusted : {QString(), other.certificatePath()}) {
        Network wary(clock, trusted);
        startPost(wary, url("/x"));
        settle(wary);
        EXPECT_EQ(answer, "transport error");
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Http, AFormCarriesLargeAndEmptyFilesAndNoNameBreaksOutOfItsHeader)
{
    // The length is given because the bytes include a zero, which would otherwise end the text.
    // They begin like a boundary line of a form, and 500,000 repeats make 3 MB. The second file is
    // empty.
    const QByteArray contents[] = {QByteArray("\r\n--\0\xff", 6).repeated(500'000), ""};
    std::vector<FormPart> parts;
    for (const QByteArray& content : contents) {
        auto file = std::make_unique<QTemporaryFile>();
        // Writing leaves the position at the end of the file, so it goes back to the start for the
        // content to be read.
        ASSERT_TRUE(file->open() && file->write(content) == content.size() && file->seek(0));
        parts.push_back({"foto", "è\"\r\nX: y\\.jpg", "image/jpg", std::move(file)});
    }

    network.postForm(url("/x"), std::move(parts), owner, [](const auto&) {});
    settle(network);

    const std::vector<server::Part> received = server.requests().at(0).parts;
    ASSERT_EQ(received.size(), 2U);
    // The quote, the line break and the backslash are percent-encoded, so "X: y" stays inside the
    // file name and does not become a header. The "è" goes through as it is.
    EXPECT_EQ(received[0].fileName, "è%22%0D%0AX: y%5C.jpg");
    EXPECT_EQ(received[0].bytes, contents[0]);
    EXPECT_EQ(received[1].bytes, contents[1]);
}

TEST_F(Http, TheProbeTellsWhetherTheHostCanBeReached)
{
    EXPECT_TRUE(probe());
    server.stop();
    // An unreachable host gives a definite `false`; if the callback never came, `probe` would
    // throw.
    EXPECT_FALSE(probe());
}

} // namespace
} // namespace kob::test
