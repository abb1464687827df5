#include "platform/stepped_clock.h"
#include "server/stand_in_server.h"
#include "support/values.h"
#include "support/waiting.h"

#include <QTemporaryDir>

namespace kob::test {
namespace {

using server::Fault;

class Http : public testing::Test {
protected:
    [[nodiscard]] QUrl url(const QString& path) const { return {server.url().toString() + path}; }

    void startPost(Network& through, const QUrl& address)
    {
        answer.reset();
        through.post(address, owner, [this](const auto& body) { answer = body.value_or("transport error"); });
    }

    QByteArray post(const QString& path = "/x")
    {
        startPost(network, url(path));
        settle(network);
        return answer.value();
    }

    bool probe()
    {
        std::optional<bool> reached;
        network.probe(server.url(), owner, [&](bool succeeded) { reached = succeeded; });
        EXPECT_FALSE(reached.has_value());
        settle(network);
        return reached.value();
    }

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
        server.fail("/", Fault::body(body, status));
        EXPECT_EQ(post(), body);

        answer.reset();
        std::vector<FormPart> parts;
        parts.push_back({"a", "b", "c/d", std::make_unique<QFile>(server.certificatePath())});
        ASSERT_TRUE(parts[0].content->open(QIODevice::ReadOnly));
        network.postForm(url("/x"), std::move(parts), owner, [this](const auto& got) { answer = got; });
        settle(network);
        EXPECT_EQ(answer, body);
    }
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
    waitUntil([&] { return !server.requests().empty(); });

    clock.advance(29s);
    EXPECT_FALSE(answer);
    clock.advance(1s);
    EXPECT_EQ(answer, "transport error");

    server.fail("/", Fault::body("back"));
    EXPECT_EQ(post(), "back");
}

TEST_F(Http, AnAnswerWhoseOwnerIsGoneIsDropped)
{
    startPost(network, url("/x"));
    owner.cancel();
    settle(network);
    EXPECT_FALSE(answer);
}

TEST_F(Http, AServerWithAnUntrustedCertificateReceivesNoRequest)
{
    const server::StandInServer other(folder.filePath("other"));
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
    const QByteArray contents[] = {QByteArray("\r\n--\0\xff", 6).repeated(500'000), ""};
    std::vector<FormPart> parts;
    for (const QByteArray& content : contents) {
        auto file = std::make_unique<QTemporaryFile>();
        ASSERT_TRUE(file->open() && file->write(content) == content.size() && file->seek(0));
        parts.push_back({"foto", "è\"\r\nX: y\\.jpg", "image/jpg", std::move(file)});
    }

    network.postForm(url("/x"), std::move(parts), owner, [](const auto&) {});
    settle(network);

    const std::vector<server::Part> received = server.requests().at(0).parts;
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].fileName, "è%22%0D%0AX: y%5C.jpg");
    EXPECT_EQ(received[0].bytes, contents[0]);
    EXPECT_EQ(received[1].bytes, contents[1]);
}

TEST_F(Http, TheProbeTellsWhetherTheHostCanBeReached)
{
    EXPECT_TRUE(probe());
    server.stop();
    EXPECT_FALSE(probe());
}

} // namespace
} // namespace kob::test
