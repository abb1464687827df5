#pragma once

#include "state/login_record.h"
#include "state/server_stores.h"

namespace kob {

/// A building site ("cantiere").
class Site {
public:
    explicit Site(QJsonObject record) : record_(std::move(record)) {}

    /// `Cantiere_id`, with the type that the server gave it.
    [[nodiscard]] QJsonValue id() const { return record_["Cantiere_id"]; }
    /// The code, a dash and the name.
    [[nodiscard]] QString label() const;

private:
    QJsonObject record_;
};

/// The sites that this user may choose, in the server's order.
[[nodiscard]] std::vector<Site> allowedSites(const ServerStores& stores, const LoginRecord& login);

/// The last site of the server's list with this id.
[[nodiscard]] std::optional<Site> findSite(const ServerStores& stores, const QString& id);

} // namespace kob
