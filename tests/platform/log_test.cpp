/*
 * Checks that passwords and API keys are blanked in log lines and left out of dumps.
 */
#include "platform/log.h"
#include "support/values.h"

namespace kob::test {
namespace {

TEST(Log, NoLineHoldsAPasswordOrAnApikey)
{
    // A secret ends where its notation ends it: at `&` in a URL, at the closing quote in JSON. An
    // escaped quote or an apostrophe is still part of it.
    const std::pair<const char*, const char*> cases[] = {
        {"Error transferring https://h/?apikey=k%26y&appuid=1 - server replied",
         "Error transferring https://h/?apikey=***&appuid=1 - server replied"},
        {R"(QUrl("https://h/?username=u&password=p'w"))", R"(QUrl("https://h/?username=u&password=***"))"},
        {"next=%2Fnews%3Fapikey%3Dkey", "next=%2Fnews%3Fapikey%3D***"},
        {R"({"apikey": "k&e \"y", "id": 1})", R"({"apikey": "***", "id": 1})"},
    };
    installLog();
    for (const auto& [line, shown] : cases) {
        testing::internal::CaptureStderr();
        // Passed through "%s" because the lines hold percent signs.
        qWarning("%s", line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(shown) + '\n');
    }
    // Gives Qt its default handler back for the tests that follow.
    qInstallMessageHandler(nullptr);
}

TEST(Log, TheDumpIndentsByKeyAndLeavesOutTheSecrets)
{
    // The `url` entry goes too, since its text carries a key.
    EXPECT_EQ(dump(json(R"({"a": {"apikey": "k", "n": 2, "url": "/news/?apikey=k"}, "b": "text"})")),
              "map {\n"
              "  [a] => map {\n"
              "           [n] => 2\n"
              "         }\n"
              "  [b] => \"text\"\n"
              "}\n\n");
}

} // namespace
} // namespace kob::test
