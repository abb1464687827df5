#pragma once

#include "state/identity.h"

#include <QUrl>

#include <vector>

namespace kob {

/// Query parameters, in the order in which they are sent.
using Query = std::vector<std::pair<QByteArray, QString>>;

/// The base URL `link` followed by a server path. No path, however it is written, leads to another host.
/// Each value of the query loses its blanks and is percent-encoded.
[[nodiscard]] QUrl serverUrl(const QString& link, const QString& path, const Query& query = {});

/// `query` followed by the four parameters that name this installation.
[[nodiscard]] Query withIdentity(Query query, const Identity& identity);

} // namespace kob
