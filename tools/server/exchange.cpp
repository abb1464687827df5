/*
 * Finds a request's parts by name and builds JSON answers on the defaults of `Response`.
 */
#include "server/exchange.h"

#include <QJsonDocument>

#include <algorithm>

namespace kob::server {

const Part* Request::part(const QString& name) const
{
    const auto found = std::ranges::find(parts, name, &Part::name);
    // Points into `parts`, so it holds only until that vector changes or goes.
    return found == parts.end() ? nullptr : &*found;
}

Response Response::json(const QJsonObject& object)
{
    return {.body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response Response::code(const QString& code)
{
    return json({{"ResponseCode", code}});
}

} // namespace kob::server
