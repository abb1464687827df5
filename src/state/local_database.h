#pragma once

#include "platform/sqlite.h"
#include "state/documents_folder.h"
#include "state/identity.h"

namespace kob {

/// The database that holds the user's records until the server has them. No connection outlives the
/// event that opened it.
class LocalDatabase {
public:
    /// Opens the database of `documents`, creates what is missing and runs the one-time migration. A database
    /// made before `new_files_list` lists the files of the cached file share, which its marks were found
    /// against.
    /// `firstLaunch` is stored unless an earlier launch stored its own. Throws StartupError, leaving the file
    /// as it was.
    ///
    /// The counters of local numbers are also kept in a file of their own. At the start, a counter that the
    /// file or the stored records show to be lost or behind is moved on, so that a number that has been used
    /// is never used again, even once its record has gone to the server.
    LocalDatabase(const DocumentsFolder& documents, const Identity& firstLaunch);

    [[nodiscard]] const Identity& identity() const { return identity_; }

    /// For reading.
    [[nodiscard]] Connection open() const { return Connection(path_db_); }
    /// Runs the statements of `body` as one transaction. True means that they are on the disk.
    [[nodiscard]] bool write(const std::function<void(Connection&)>& body) const;

private:
    /// Writes the counters to their file if they have moved since it was last written.
    void recordNumbers(Connection& db) const;

    const DocumentsFolder& documents_;
    QString path_db_;
    Identity identity_;
    /// What the file holds, as far as this run knows.
    mutable QJsonObject recordedNumbers_;
};

} // namespace kob
