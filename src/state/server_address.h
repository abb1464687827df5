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

/// `query` followed by the four parameters that name this installation.
[[nodiscard]] Query withIdentity(Query query, const Identity& identity);

} // namespace kob
