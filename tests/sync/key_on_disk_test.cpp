#include "support/pictures.h"
#include "sync/sync_fixture.h"

#include <QDir>
#include <QDirIterator>

namespace kob::test {
namespace {

/// The key of the sample manager, as it stands and in each form in which a URL or JSON may write it.
class KeyOnDisk : public SyncFixture {
protected:
    [[nodiscard]] QByteArrayList forms() const
    {
        const QByteArray encoded = QUrl::toPercentEncoding(key);
        return {key.toUtf8(), encoded, encoded.toLower(), QUrl::toPercentEncoding(QString(encoded)),
                key.toUtf8().replace("/", "\\/")};
    }

    /// Every file of the data folder that holds the key in any form, by name or by content.
    [[nodiscard]] QStringList filesHoldingTheKey() const
    {
        QStringList found;
        QDirIterator files(folder.filePath("app"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            for (const QByteArray& form : forms())
                if (bytes.contains(form) || files.fileName().toUtf8().contains(form))
                    found << QDir(folder.path()).relativeFilePath(path) + " holds " + form;
        }
        return found;
    }

    const QString key = server.loginAnswer(kManager.username)["autenticazione"][0]["apikey"].toString();
};

TEST_F(KeyOnDisk, IsCutOutOfEveryTextThatHoldsItInEveryFormAndThePictureIsNamedWithoutIt)
{
    ASSERT_EQ(key, "sample+key/giulia&1#");
    // What the server writes into a site's members, and what the device keeps of each; the stand-in fills
    // in the reader's key. Its answer also echoes the request line and the key after "Bearer ".
    const std::pair<const char*, const char*> texts[] = {
        {"/files/plan.pdf?apikey={apikey}", "/files/plan.pdf?apikey="},
        {"https://kob.example/plan.pdf?k={apikey:url}&v=2", "https://kob.example/plan.pdf?k=&v=2"},
        {"{apikey:url-lower}", ""},
        {"?next=%2Fplan%3Fk%3D{apikey:twice}", "?next=%2Fplan%3Fk%3D"},
        {"/plan.pdf?apikey={apikey:json}#page=2", "/plan.pdf?apikey=#page=2"},
        {"Bearer {apikey}", "Bearer "},
    };
    QJsonObject site{{"Cantiere_id", "1"}, {"Cantiere_nome", "North"}};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        site.insert(QString("link%1").arg(i), texts[i].first);
    server.setList(List::Sites, {{"cantieri", QJsonArray{site}}});
    QJsonObject record = firstOf(server.list(List::Files)["records"]);
    record["Fileshare_percorso"] = "/files/plan.pdf?apikey={apikey:url}";
    server.setList(List::Files, {{"records", QJsonArray{record}}});
    server.putFile("/files/plan.pdf", "plan");
    const QString cover = "/img/cover.png?apikey=" + QUrl::toPercentEncoding(key);
    server.setList(List::Books,
                   {{"libri", QJsonArray{QJsonObject{{"Libro_id", "1"}, {"Libro_foto", cover}}}}});
    server.putFile("/img/cover.png", threeSquares("PNG"));

    startSession();
    sync->startBooks();
    settle();

    EXPECT_THAT(filesHoldingTheKey(), testing::IsEmpty());
    const QJsonObject keptSite = firstOf(json(stored("cantieri.json").value_or("")).value("cantieri"));
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(keptSite[QString("link%1").arg(i)].toString(), texts[i].second) << texts[i].first;
    EXPECT_TRUE(stored("cantieri.json")->contains(R"(REQUEST_URI=\/API\/v1.4\/cantieri\/?apikey=&appuid=)"));
    EXPECT_EQ(firstOf(context->stores.dati_fileshare["records"])["Fileshare_percorso"],
              "/files/plan.pdf?apikey=");
    // Asked for with the key of the user logged in, which the stand-in requires of a link that names one.
    const QString localName = record["Fileshare_id"].toString() + '_' + record["Fileshare_nome"].toString() +
                              '.' + record["Fileshare_estensione"].toString();
    EXPECT_EQ(stored(localName), "plan");
    EXPECT_EQ(stored("cover.png"), threeSquares("PNG"));
    EXPECT_EQ(server.requests("/img/")[0].query["apikey"], key);

    // Offline, the next start shows what the disk holds, and the store agrees with it.
    server.stop();
    restart();
    sync->startSession();
    settle();
    EXPECT_EQ(context->stores.dati_cantieri, json(stored("cantieri.json").value_or("")));
    EXPECT_EQ(firstOf(context->stores.dati_cantieri["cantieri"])["link0"].toString(),
              "/files/plan.pdf?apikey=");
}

} // namespace
} // namespace kob::test
