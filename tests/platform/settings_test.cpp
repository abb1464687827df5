#include "platform/settings.h"
#include "platform/startup_error.h"
#include "support/values.h"

#include <QTemporaryFile>

namespace kob::test {
namespace {

TEST(Settings, OptionsOverrideTheFile)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("server=https://file.example\ndevice=ipad\nlegal=© Orvane, Milan\nlargest-answer=64\n");
    file.flush();

    const Settings settings =
        readSettings({"kob", "--server", "https://host.example:8443/kob/", "--config", file.fileName()});

    EXPECT_EQ(settings.link, "https://host.example:8443/kob");
    EXPECT_EQ(settings.device.contentSize(), QSizeF(768, 1024));
    EXPECT_EQ(settings.legalLine, "© Orvane, Milan");
    EXPECT_EQ(settings.largestAnswer, 64 << 20);
    EXPECT_EQ(readSettings({"kob"}).largestAnswer, 32 << 20);
}

TEST(Settings, WhatCannotBeUsedIsRefusedInOneLineThatNamesIt)
{
    const QStringList cases[] = {{"--colour"},
                                 {"stray"},
                                 {"--device", "watch"},
                                 {"--server", "http://host.example"},
                                 {"--server", "host.example"},
                                 {"--server", "https://host.example/?x"},
                                 {"--config", "/no/such/file"},
                                 {"--config", "/"},
                                 {"--ca", "/dev/null"},
                                 {"--largest-answer", "0"},
                                 {"--largest-answer", "1.5"},
                                 {"--largest-answer", "many"}};
    for (const QStringList& arguments : cases) {
        const std::string culprit = QString(arguments.last()).remove("--").toStdString();
        EXPECT_THAT([&] { std::ignore = readSettings(QStringList("kob") + arguments); },
                    testing::ThrowsMessage<StartupError>(
                        testing::AllOf(testing::HasSubstr(culprit), testing::Not(testing::HasSubstr("\n")))));
    }
}

TEST(Settings, TheProbeGoesToTheServerUnlessItIsGivenAHost)
{
    for (const auto& [probe, address] :
         {std::pair("", "s.example:443"), std::pair("p.example", "p.example:80"),
          std::pair("127.0.0.1:8080", "127.0.0.1:8080")})
        EXPECT_EQ((Settings{.link = "https://s.example", .probeHost = probe}.probeAddress().authority()),
                  address);
}

} // namespace
} // namespace kob::test
