#pragma once

#include "state/identity.h"

#include <QUrl>

#include <vector>

namespace kob {

/// Query parameters, in the order in which they are sent.
using Query = std::vector<std::pair<QByteArray, QString>>;

/// The base URL `link` followed by a server path. The path is taken as it is written, each character for
/// itself, so no path leads to another host or holds a query or a fragment. Each value of the query loses its
/// blanks and is percent-encoded.
[[nodiscard]] QUrl serverUrl(const QString& link, const QString& path, const Query& query = {});

/// The file that a record's link names: the base URL `link`, the link's path as `serverUrl` takes one, and
/// the query that follows its first "?", as the server wrote it. The user's key is never kept in a link, so a
/// parameter named as a secret whose value is empty is given `presentKey`, the key of the user logged in, as
/// every request of the app carries it; without one it is sent as it stands.
[[nodiscard]] QUrl fileUrl(const QString& link, const QString& serverLink, const QString& presentKey);

/// `query` followed by the four parameters that name this installation.
[[nodiscard]] Query withIdentity(Query query, const Identity& identity);

} // namespace kob
