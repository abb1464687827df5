#include "platform/settings.h"
#include "platform/startup_error.h"
#include "support/values.h"

#include <QTemporaryFile>

namespace kob::test {
namespace {

struct SettingsFile : QTemporaryFile {
    explicit SettingsFile(const QByteArray& content)
    {
        EXPECT_TRUE(open());
        write(content);
        flush();
    }
};

TEST(Settings, OptionsOverrideTheFile)
{
    const SettingsFile file(
        "server=https://file.example\ndevice=ipad\nlegal=© Orvane, Milan\nlargest-answer=64\n");

    const Settings settings =
        readSettings({"kob", "--server", "https://host.example:8443/kob/", "--config", file.fileName()});

    EXPECT_EQ(settings.link, "https://host.example:8443/kob");
    EXPECT_EQ(settings.device.contentSize(), QSizeF(768, 1024));
    EXPECT_EQ(settings.legalLine, "© Orvane, Milan");
    EXPECT_EQ(settings.largestAnswer, 64 << 20);
    EXPECT_EQ(readSettings({"kob"}).largestAnswer, 32 << 20);
}

TEST(Settings, TheFileGivesEachValueAsItStands)
{
    const SettingsFile file("\xef\xbb\xbf# the operator's own\r\n\n ; support=x\n"
                            "legal = \"© Orvane,Milan \\ Turin\" \r\n"
                            "support=safety@orvane.example\n"
                            "server=https://a.example\nserver=https://b.example\n");

    const Settings settings = readSettings({"kob", "--config", file.fileName()});

    EXPECT_EQ(settings.legalLine, "© Orvane,Milan \\ Turin");
    EXPECT_EQ(settings.supportAddress, "safety@orvane.example");
    EXPECT_EQ(settings.link, "https://b.example");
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

TEST(Settings, AFileLineThatIsNoSettingIsRefusedByItsNameAndNumber)
{
    for (const auto& [line, culprit] :
         {std::pair("sever=https://kob.example", "line 2: unknown setting \"sever\""),
          std::pair("[kob]", "line 2: unknown setting \"[kob]\""),
          std::pair("server https://kob.example", "line 2: unknown setting"),
          std::pair("config=other.ini", "line 2: unknown setting \"config\""),
          std::pair("server=http://kob.example", "http://kob.example")}) {
        const SettingsFile file(QByteArray("device=ipad\n") + line + "\n");
        EXPECT_THAT(
            [&] {
                std::ignore = readSettings({"kob", "--config", file.fileName()});
            },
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
