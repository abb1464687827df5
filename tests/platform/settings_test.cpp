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
                                 {"--largest-answer", "many"},
                                 {"--probe", "host.example:99999"},
                                 {"--probe", "host.example:0"},
                                 {"--probe", "host.example:"},
                                 {"--probe", "host.example:http"},
                                 {"--probe", "someone@host.example"},
                                 {"--probe", "host.example/path"},
                                 {"--probe", "[::1]:65536"}};
    for (const QStringList& arguments : cases) {
        const std::string culprit = QString(arguments.last()).remove("--").toStdString();
        EXPECT_THAT([&] { std::ignore = readSettings(QStringList("kob") + arguments); },
                    testing::ThrowsMessage<StartupError>(
                        testing::AllOf(testing::HasSubstr(culprit), testing::Not(testing::HasSubstr("\n")))));
    }
}

TEST(Settings, AValueThatWouldBreakItsLineOrHoldsASecretIsRefusedByNameWithoutBeingRepeated)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"--legal", "© Orvane\nserver=https://elsewhere.example"}, "--legal takes a value without control"},
        {{"--support", QString("safety@orvane.example") + QChar(0) + "x"}, "--support takes a value without"},
        {{"--data", "/tmp/kob\r"}, "--data takes a value without control"},
        {{"--server", "https://kob.example:0"}, "--server takes an https URL"},
        {{"--server", "https://giulia:Scaffold%2324@kob.example"},
         "--server takes an https URL without a user"},
        {{"--server", "https://giulia@kob.example"}, "--server takes an https URL without a user"},
    };
    for (const auto& [arguments, refusal] : cases) {
        const QStringList command = QStringList("kob") + arguments;
        EXPECT_THAT([&] { std::ignore = readSettings(command); },
                    testing::ThrowsMessage<StartupError>(
                        testing::AllOf(testing::StartsWith(refusal), testing::Not(testing::HasSubstr("\n")),
                                       testing::Not(testing::HasSubstr("elsewhere")),
                                       testing::Not(testing::HasSubstr("Scaffold")))))
            << command.join(' ').toStdString();
    }

    const SettingsFile file(QByteArray("device=ipad\nlegal=\"© Orvane") + '\0' + " Milan\"\n");
    EXPECT_THAT(
        [&] {
            std::ignore = readSettings({"kob", "--config", file.fileName()});
        },
        testing::ThrowsMessage<StartupError>(testing::StartsWith(
            file.fileName().toStdString() + ", line 2: legal takes a value without control")));
}

TEST(Settings, AFileLineThatCannotBeUsedIsRefusedByTheFileAndTheLine)
{
    for (const auto& [line, culprit] :
         {std::pair("sever=https://kob.example", "line 2: unknown setting \"sever\""),
          std::pair("[kob]", "line 2: unknown setting \"[kob]\""),
          std::pair("sever https://kob.example", "line 2: unknown setting \"sever\""),
          std::pair("config=other.ini", "line 2: unknown setting \"config\""),
          std::pair("server", "line 2: the setting \"server\" needs a value: write server=VALUE"),
          std::pair("largest-answer 64", "line 2: the setting \"largest-answer\" needs a value"),
          std::pair("server=http://kob.example", "line 2: server takes an https URL"),
          std::pair("largest-answer=many", "line 2: largest-answer takes a whole number of megabytes"),
          std::pair("probe=kob.example:99999", "line 2: probe takes a host or host:PORT"),
          std::pair("device=watch", "line 2: device takes one of iphone"),
          std::pair("ca=/dev/null", "line 2: ca takes a PEM file"),
          std::pair("data=", "line 2: data takes a path")}) {
        const SettingsFile file(QByteArray("device=ipad\n") + line + "\n");
        EXPECT_THAT(
            [&] {
                std::ignore = readSettings({"kob", "--config", file.fileName()});
            },
            testing::ThrowsMessage<StartupError>(testing::AllOf(
                testing::StartsWith(file.fileName().toStdString() + ", " + culprit),
                testing::Not(testing::HasSubstr("--")), testing::Not(testing::HasSubstr("\n")))))
            << line;
    }
}

TEST(Settings, TheProbeGoesToTheServerUnlessItIsGivenAHost)
{
    for (const auto& [probe, address] :
         {std::pair("", "s.example:443"), std::pair("p.example", "p.example:80"),
          std::pair("127.0.0.1:8080", "127.0.0.1:8080"), std::pair("P.Example:65535", "p.example:65535"),
          std::pair("[::1]:1", "[::1]:1")})
        EXPECT_EQ(readSettings({"kob", "--server", "https://s.example", "--probe", probe})
                      .probeAddress()
                      .authority(),
                  address);
}

} // namespace
} // namespace kob::test
