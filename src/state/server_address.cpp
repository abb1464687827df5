#include "state/server_address.h"

namespace kob {

QUrl serverUrl(const QString& link, const QString& path, const Query& query)
{
    // After the slash the host is complete: "@other.host" or ".other.host" can only be a path.
    QUrl url(link + (path.startsWith('/') ? path : '/' + path));
    if (!query.empty()) {
        QByteArrayList parameters;
        for (const auto& [key, value] : query)
            parameters << key + '=' + QUrl::toPercentEncoding(QString(value).remove(' '));
        url.setQuery(QString::fromLatin1(parameters.join('&')), QUrl::StrictMode);
    }
    return url;
}

Query withIdentity(Query query, const Identity& identity)
{
    query.insert(query.end(), {{"appuid", identity.app_uid},
                               {"appversion", app_version},
                               {"deviceimei", identity.device_id},
                               {"deviceversion", identity.plat_version}});
    return query;
}

} // namespace kob
