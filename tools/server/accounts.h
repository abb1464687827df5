#pragma once

#include "server/store.h"

#include <QJsonArray>

namespace kob::server {

/// The entry of the user list whose `key` is the text `value`. An empty value matches nobody.
[[nodiscard]] std::optional<QJsonObject> findUser(Store& store, const QString& key, const QString& value);

/// Sets one key of a user's entry; an undefined value removes it. Throws for an unknown user.
void setUserValue(Store& store, const QString& username, const QString& key, const QJsonValue& value);

/// The `autenticazione` block of a read, `apikey` included, as the operator's server answers it.
[[nodiscard]] QJsonArray profileBlock(QJsonObject user);

/// What a successful login answers: the profile block with the `apikey`.
[[nodiscard]] QJsonObject loginAnswerFor(QJsonObject user);

} // namespace kob::server
