/*
 * Finds and changes entries of the user list in the Store, and shapes an entry into the blocks
 * that the server answers with. The list is read from the store on each call, and a change writes
 * it back whole. Answers leave out the user name and password, while the other keys, `apikey`
 * among them, pass through.
 */
#include "server/accounts.h"

#include <stdexcept>

namespace kob::server {

namespace {

QJsonArray withoutLogin(QJsonObject user)
{
    user.remove("username");
    user.remove("password");
    return {user};
}

} // namespace

std::optional<QJsonObject> findUser(Store& store, const QString& key, const QString& value)
{
    const QJsonArray users = store.list(List::Users).value("users").toArray();
    for (const QJsonValue user : users) {
        // Without the first test, an empty value would match a user whose key holds an empty text.
        if (!value.isEmpty() && user[key] == value)
            return user.toObject();
    }
    return std::nullopt;
}

void setUserValue(Store& store, const QString& username, const QString& key, const QJsonValue& value)
{
    QJsonArray users = store.list(List::Users).value("users").toArray();
    for (QJsonValueRef entry : users) {
        if (QJsonObject user = entry.toObject(); user.value("username") == username) {
            user.insert(key, value);
            // This changes only the local array, so the list has to be stored again below.
            entry = user;
            store.setList(List::Users, {{"users", users}});
            return;
        }
    }
    throw std::runtime_error("there is no user " + username.toStdString());
}

QJsonArray profileBlock(QJsonObject user)
{
    return withoutLogin(std::move(user));
}

QJsonObject loginAnswerFor(QJsonObject user)
{
    return {{"autenticazione", profileBlock(std::move(user))}};
}

} // namespace kob::server
