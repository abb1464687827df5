/*
 * Reads the building sites out of the stored server list, comparing ids as text because the
 * server's type for them is kept as it came.
 */
#include "state/site.h"

#include "state/json.h"

namespace kob {

QString Site::label() const
{
    return textOf(record_["Cantiere_codice"]) + " - " + textOf(record_["Cantiere_nome"]);
}

std::vector<Site> allowedSites(const ServerStores& stores, const LoginRecord& login)
{
    const QStringList allowed = login.siteIds();
    std::vector<Site> sites = viewsOf<Site>(stores.dati_cantieri["cantieri"]);
    std::erase_if(sites, [&](const Site& site) { return !allowed.contains(textOf(site.id())); });
    return sites;
}

std::optional<Site> findSite(const ServerStores& stores, const QString& id)
{
    std::optional<Site> found;
    // The loop runs on after a match, so a later duplicate replaces an earlier one.
    for (const Site& site : viewsOf<Site>(stores.dati_cantieri["cantieri"]))
        if (!id.isEmpty() && textOf(site.id()) == id)
            found = site;
    return found;
}

} // namespace kob
