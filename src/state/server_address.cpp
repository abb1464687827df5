#include "state/server_address.h"

namespace kob {

QUrl serverUrl(const QString& link, const QString& path, const Query& query)
{
    // The path is set as a path, so that nothing in it can change the host, and "#", "?" and "%" stand
    // for themselves: they are sent percent-encoded.
    QUrl url(link);
    url.setPath(url.path() + (path.startsWith('/') ? path : '/' + path), QUrl::DecodedMode);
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
