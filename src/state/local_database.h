#pragma once

#include "platform/sqlite.h"
#include "state/identity.h"

namespace kob {

/// The database that holds the user's records until the server has them. No connection outlives the
/// event that opened it.
class LocalDatabase {
public:
    /// Creates what is missing and runs the one-time migration. `firstLaunch` is stored unless an
    /// earlier launch stored its own. Throws StartupError, leaving the file as it was.
    LocalDatabase(QString path_db, const Identity& firstLaunch);

    [[nodiscard]] const Identity& identity() const { return identity_; }

    /// For reading.
    [[nodiscard]] Connection open() const { return Connection(path_db_); }
    /// Runs the statements of `body` as one transaction. True means that they are on the disk.
    [[nodiscard]] bool write(const std::function<void(Connection&)>& body) const;

private:
    QString path_db_;
    Identity identity_;
};

} // namespace kob
