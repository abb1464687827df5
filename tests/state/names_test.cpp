#include "state/file_name.h"
#include "state/server_address.h"
#include "support/values.h"

namespace kob::test {
namespace {

TEST(FileNames, OrdinaryOnesStayAsTheyAre)
{
    for (const char* name :
         {"12_Safety plan (v2).pdf", "local_1000_azione_L’areaèsicura?.jpg", "7_login.json"})
        EXPECT_EQ(FileName::outside(name).text(), name);
}

TEST(FileNames, HostileOnesStayInTheFolderAndOffTheAppsOwnFiles)
{
    const QString hostile[] = {"../key",
                               "/etc/passwd",
                               ".",
                               "..",
                               QString("login.json") + QChar::Null + ".jpg",
                               "login.json",
                               "LOGIN.JSON",
                               "kob_orvane.db",
                               "kob_orvane.db-journal",
                               "fileshare.json",
                               "libro_3.json",
                               "carica_walkabout_1000.json",
                               QString(300, u'è') + ".jpg",
                               "libro_" + QString(300, 'x') + ".json"};
    for (const QString& name : hostile) {
        const QString safe = FileName::outside(name).text();
        SCOPED_TRACE(safe.toStdString());
        EXPECT_NE(safe, name);
        EXPECT_FALSE(safe.contains('/') || safe.contains(QChar::Null) || safe.startsWith("libro_"));
        EXPECT_LE(safe.toUtf8().size(), 255);
        EXPECT_EQ(FileName::outside(safe).text(), safe);
    }
}

TEST(FileNames, LongOnesKeepTheirExtensionAndStayApart)
{
    const QString start(200, u'€');
    const FileName first = FileName::outside(start + "1.jpg");

    EXPECT_EQ(getExtFromUrl(first.text()), "jpg");
    EXPECT_FALSE(first.text().contains(QChar::ReplacementCharacter));
    EXPECT_NE(first, FileName::outside(start + "2.jpg"));
}

TEST(ServerPaths, GiveTheirFileNameAndExtension)
{
    const std::array<const char*, 3> cases[] = {
        {"/a/b/c.tar.jpeg", "c.tar.jpeg", "jpeg"}, {"name", "name", ""}, {"/a/", "", ""}, {"", "", ""}};
    for (const auto& [path, file, extension] : cases) {
        EXPECT_EQ(getFileFromUrl(path), file);
        EXPECT_EQ(getExtFromUrl(path), extension);
    }
}

TEST(ServerPaths, NeverLeadToAnotherHost)
{
    for (const char* path : {"@evil.example/x", ".evil.example/x", ":8443/x", "//evil.example/x",
                             "https://evil.example/x", "\\@evil.example", "/../..//evil.example", ""}) {
        const QUrl url = serverUrl("https://kob.example", path);
        EXPECT_EQ(url.scheme() + "://" + url.authority(), "https://kob.example") << path;
    }
}

} // namespace
} // namespace kob::test
