/*
 * Builds the URLs of requests. `serverUrl` joins a base, a literal path and encoded parameters;
 * `fileUrl` passes it only the path of a record's link, then sets the query that the link already
 * spells out, filling in an empty key. `withIdentity` prepares a parameter list for the former.
 */
#include "state/server_address.h"

#include "platform/secret_names.h"

namespace kob {

QUrl serverUrl(const QString& link, const QString& path, const Query& query)
{
    // The path is set as a path, so that nothing in it can change the host, and "#", "?" and "%" stand
    // for themselves: they are sent percent-encoded.
    QUrl url(link);
    url.setPath(url.path() + (path.startsWith('/') ? path : '/' + path), QUrl::DecodedMode);
    if (!query.empty()) {
        QByteArrayList parameters;
        // The value "a b&c" goes out as "ab%26c", so a "&" within it cannot start another
        // parameter.
        for (const auto& [key, value] : query)
            parameters << key + '=' + QUrl::toPercentEncoding(QString(value).remove(' '));
        url.setQuery(QString::fromLatin1(parameters.join('&')), QUrl::StrictMode);
    }
    return url;
}

QUrl fileUrl(const QString& link, const QString& serverLink, const QString& presentKey)
{
    const qsizetype question = serverLink.indexOf('?');
    // Without a "?" the index is -1, for which `left` returns the whole link.
    QUrl url = serverUrl(link, serverLink.left(question));
    if (question < 0)
        return url;
    // A fragment is dropped first: "x=1&y=#top" gives "x=1" and "y=".
    QStringList parameters = serverLink.mid(question + 1).section('#', 0, 0).split('&');
    for (QString& parameter : parameters)
        if (isParameterNamed(parameter, kKeyName) && parameter.endsWith('=') && !presentKey.isEmpty())
            parameter += QString::fromLatin1(QUrl::toPercentEncoding(presentKey));
    url.setQuery(parameters.join('&'), QUrl::TolerantMode);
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
