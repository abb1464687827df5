#include "state/login_record.h"

#include "platform/log.h"
#include "state/json.h"

namespace kob {
namespace {

constexpr auto kUserBlock = "autenticazione";
constexpr const char* kProfileKeys[] = {
    "Referente_hse_score",    "Referente_cognome", "Referente_nome", "Referente_mansione",
    "Referente_news_counter", "Referente_livello", "Aree",           "Cantieri",
    "Categorie_meeting",
};

FileName loginFile()
{
    return FileName::own("login.json");
}

} // namespace

LoginRecord::LoginRecord(const DocumentsFolder& documents) : documents_(documents)
{
    if (const std::optional<QByteArray> text = documents_.readProtected(loginFile())) {
        adopt(decodeObject(*text).value_or(QJsonObject()));
        return;
    }
    // The earlier version kept the login as plain text. Until it is stored again, it stays as it is.
    const std::optional<QByteArray> plain = documents_.read(loginFile());
    if (const std::optional<QJsonObject> record = decodeObject(plain.value_or(""))) {
        adopt(*record);
        if (!store(*plain))
            qCWarning(appLog) << "The login of the earlier version stays unprotected for now";
    }
}

QString LoginRecord::apikey() const
{
    return user_["apikey"].toString();
}

QString LoginRecord::name() const
{
    return textOf(user_["Referente_nome"]);
}

QString LoginRecord::surname() const
{
    return textOf(user_["Referente_cognome"]);
}

QString LoginRecord::job() const
{
    return textOf(user_["Referente_mansione"]);
}

double LoginRecord::level() const
{
    return numberOf(user_["Referente_livello"]).value_or(0);
}

double LoginRecord::hseScore() const
{
    return numberOf(user_["Referente_hse_score"]).value_or(0);
}

double LoginRecord::newsCount() const
{
    return numberOf(user_["Referente_news_counter"]).value_or(0);
}

bool LoginRecord::hasArea(Area area) const
{
    return user_["Aree"].toArray().contains(QString::number(static_cast<int>(area)));
}

QStringList LoginRecord::siteIds() const
{
    return textsOf(user_["Cantieri"]);
}

QStringList LoginRecord::meetingCategoryIds() const
{
    return textsOf(user_["Categorie_meeting"]);
}

bool LoginRecord::owns(const QJsonObject& answer) const
{
    const QJsonObject user = firstOf(answer[kUserBlock]);
    return isLoggedIn() && user.contains("Referente_id") && user["Referente_id"] == userId();
}

LoginRecord::Taken LoginRecord::logIn(const QByteArray& answer)
{
    const QJsonObject record = decodeObject(answer).value_or(QJsonObject());
    // The key has to go back exactly as it came. A number written out again may differ from it, and a query
    // drops blanks, so that reads and uploads would send two different keys.
    if (const QJsonValue apikey = firstOf(record[kUserBlock]).value("apikey");
        !apikey.isString() || apikey.toString().isEmpty() || apikey.toString().contains(' '))
        return Taken::Unusable;
    // A login that is not on the disk would be gone at the next start, and with it the way to the records
    // made on the site meanwhile.
    if (!store(answer))
        return Taken::NotStored;
    session_.cancel();
    adopt(record);
    return Taken::Yes;
}

bool LoginRecord::mergeProfile(const QJsonObject& answer)
{
    const QJsonObject profile = firstOf(answer[kUserBlock]);
    if (!isLoggedIn() || profile.isEmpty())
        return false;

    QJsonObject user = user_;
    for (const char* key : kProfileKeys)
        user.insert(key, profile[key]); // Inserting a missing value removes the key.
    if (user != user_) {
        QJsonArray block = record_.value(kUserBlock).toArray();
        block.replace(0, user);
        record_.insert(kUserBlock, block);
        user_ = user;
        // The user can work on regardless: the next read brings the profile again.
        if (!store(encode(record_)))
            qCWarning(appLog) << "The profile could not be stored";
    }
    return true;
}

void LoginRecord::logOut()
{
    session_.cancel();
    adopt({});
    documents_.remove(loginFile());
}

void LoginRecord::adopt(const QJsonObject& record)
{
    record_ = record;
    user_ = firstOf(record[kUserBlock]);
}

bool LoginRecord::store(const QByteArray& text) const
{
    return documents_.writeProtected(loginFile(), text);
}

} // namespace kob
