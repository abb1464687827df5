/*
 * Checks how names and paths from outside become file names on the disk and addresses on the
 * server. FileName::outside must leave ordinary names alone and turn risky ones into names that it
 * then accepts unchanged. For the same link, fileUrl gives the address to ask for and
 * cachedPictureName the name to keep the picture under.
 */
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
        // The limit counts bytes, not characters: 300 letters è alone take 600 bytes in UTF-8.
        EXPECT_LE(safe.toUtf8().size(), 255);
        EXPECT_EQ(FileName::outside(safe).text(), safe);
    }
}

TEST(FileNames, LongOnesKeepTheirExtensionAndStayApart)
{
    // Each € takes three bytes in UTF-8, so the two names differ only after 600 bytes. Cutting
    // them at 255 would make them equal, and a cut inside a € would leave a replacement character.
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
    for (const char* path :
         {"@evil.example/x", ".evil.example/x", ":8443/x", "//evil.example/x", "https://evil.example/x",
          "\\@evil.example", "/../..//evil.example", "", "?//evil.example/x", "@evil.example?apikey="}) {
        // The authority includes user name and port, so a path that turns kob.example into a user
        // name, lengthens the host or adds a port fails here too.
        for (const QUrl& url :
             {serverUrl("https://kob.example", path), fileUrl("https://kob.example", path, "K")})
            EXPECT_EQ(url.scheme() + "://" + url.authority(), "https://kob.example") << path;
    }
}

TEST(ServerPaths, ALinkWhoseKeyWasCutOutIsAskedForWithThePresentKeyAndNamesAPictureWithoutItsQuery)
{
    constexpr auto kKey = "sample+key/giulia&1#";
    // Each row holds the link, the key, the address asked for and the picture's name. The key goes
    // in only where apikey has an empty value: the 9 stays, and apikeys and password get none. The
    // parameter is matched decoded and in any case, as %4B is K. Within the key, & becomes %26 and
    // # becomes %23, since a bare & would end the value and a bare # the query.
    const std::array<const char*, 4> cases[] = {
        {"/img/cover.png?apikey=", kKey, "/img/cover.png?apikey=sample%2Bkey%2Fgiulia%261%23", "cover.png"},
        {"/img/cover.png?v=2&Api%4Bey=&x=%2F", kKey,
         "/img/cover.png?v=2&ApiKey=sample%2Bkey%2Fgiulia%261%23&x=%2F", "cover.png"},
        {"/img/cover.png?apikey=", "", "/img/cover.png?apikey=", "cover.png"},
        {"/img/cover.png?apikey=9", kKey, "/img/cover.png?apikey=9", "cover.png"},
        {"/img/a/b.png?password=#top", kKey, "/img/a/b.png?password=", "b.png"},
        // Names that files already on the disk have, with no secret in them.
        {"/img/cover.png?v=2", kKey, "/img/cover.png?v=2", "cover.png?v=2"},
        {"/img/cover #2.png", kKey, "/img/cover%20%232.png", "cover #2.png"},
        {"/img/cover.png?apikeys=", kKey, "/img/cover.png?apikeys=", "cover.png?apikeys="},
    };
    for (const auto& [link, key, asked, name] : cases) {
        EXPECT_EQ(fileUrl("https://kob.example/kob", link, key).toString(QUrl::FullyEncoded),
                  QString("https://kob.example/kob") + asked)
            << link;
        EXPECT_EQ(cachedPictureName(link).text(), name) << link;
    }
}

} // namespace
} // namespace kob::test
