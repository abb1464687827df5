#include "state/local_database.h"

#include "platform/log.h"
#include "platform/startup_error.h"
#include "state/inspection_update.h"
#include "state/json.h"
#include "state/local_records.h"
#include "state/new_file_marks.h"

#include <QFile>

namespace kob {
namespace {

constexpr int kFirstLocalNumber = 1000;

struct Table {
    const char* name;
    /// Beside the key `id`. A column without a type keeps the type of each value: "1" is not 1 there.
    const char* columns;
};

constexpr Table kTables[] = {
    {"attendance_0", "dati"},
    {"walkabout", "dati"},
    {"walkabout1", "dati"},
    {"walkabout2", "dati"},
    {"walkabout_to_upload", "dati"},
    {"walkabout_to_update", "dati"},
    {"walkabout_to_update2", "dati, dati2, dati3"},
    {"attendance_to_upload", "dati"},
    {"attendance_n", "n INTEGER"},
    {"walkabout_n", "n INTEGER"},
    {"appuid", "dati"},
    {"deviceID", "dati"},
    {"plat_version", "dati"},
    {"new_files", "categoria"},
    {"new_version", "dati"},
    {"new_files_list", "data_modifica"},
};

constexpr RecordTable kNumberedTables[] = {kLocalInspections, kLocalMeetings};

FileName numbersFile()
{
    return FileName::own("local_numbers.json");
}

/// SQLite would create the file readable by everybody. Its journal takes the file's permissions.
void createOwnerOnly(const QString& path)
{
    QFile file(path);
    std::ignore = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

/// Stores row 1 of a table unless it is there, and returns what it holds.
QString fixedRow(Connection& db, const QString& table, const QVariant& initial)
{
    db.run("INSERT OR IGNORE INTO " + table + " VALUES (1, ?)", {initial});
    const auto rows = db.rows("SELECT * FROM " + table + " WHERE id = 1");
    return rows.empty() ? QString() : rows.front().value(1).toString();
}

/// Updates that were queued before there were snapshots get theirs now.
void migrate(Connection& db)
{
    if (fixedRow(db, "new_version", "0") != "0")
        return;
    for (const Connection::Row& queued : db.rows("SELECT dati FROM walkabout_to_update"))
        prepara_update(db, queued[0].toString());
    db.run("UPDATE new_version SET dati = '1' WHERE id = 1");
}

bool hasTable(Connection& db, const QString& name)
{
    return db.value("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).toInt() >
           0;
}

/// The marks of a database from before their list was kept were found against the cached list.
void listTheCachedFiles(Connection& db, const DocumentsFolder& documents)
{
    const QJsonObject cached =
        documents.readObject(FileName::own(new_files::kListCache)).value_or(QJsonObject());
    new_files::relist(db, new_files::ListedFiles(), new_files::listedFiles(cached));
}

} // namespace

LocalDatabase::LocalDatabase(const DocumentsFolder& documents, const Identity& firstLaunch)
    : documents_(documents),
      path_db_(documents.path(FileName::own("kob_orvane.db"))),
      recordedNumbers_(documents.readObject(numbersFile()).value_or(QJsonObject()))
{
    createOwnerOnly(path_db_);
    Connection db(path_db_, Connection::Patience::Long);
    const bool prepared = db.transaction([&] {
        const bool listsMarkedFiles = hasTable(db, "new_files_list");
        for (const auto& [name, columns] : kTables)
            db.run(QString("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, %2)").arg(name, columns));
        fixedRow(db, "attendance_n", kFirstLocalNumber);
        fixedRow(db, "walkabout_n", kFirstLocalNumber);
        for (const RecordTable& table : kNumberedTables)
            table.moveCounterTo(
                db, std::max(table.nextNumber(db), recordedNumbers_.value(table.counter).toInteger()));
        identity_ = {.app_uid = fixedRow(db, "appuid", firstLaunch.app_uid),
                     .device_id = fixedRow(db, "deviceID", firstLaunch.device_id),
                     .plat_version = fixedRow(db, "plat_version", firstLaunch.plat_version)};
        migrate(db);
        if (!listsMarkedFiles)
            listTheCachedFiles(db, documents_);
    });
    if (!prepared)
        throw StartupError("cannot use the database " + path_db_ + ": " + db.error());
    recordNumbers(db);
}

bool LocalDatabase::write(const std::function<void(Connection&)>& body) const
{
    Connection db = open();
    if (db.transaction([&] { body(db); })) {
        recordNumbers(db);
        return true;
    }
    qCWarning(appLog) << "A write to the database failed:" << db.error();
    return false;
}

void LocalDatabase::recordNumbers(Connection& db) const
{
    // A counter that has been damaged must not take the witness back with it.
    QJsonObject numbers;
    for (const RecordTable& table : kNumberedTables)
        numbers.insert(table.counter,
                       std::max(table.nextNumber(db), recordedNumbers_.value(table.counter).toInteger()));
    // The database holds the numbers already: this file is only a second witness, and tries again next time.
    if (!db.failed() && numbers != recordedNumbers_ && documents_.write(numbersFile(), encode(numbers)))
        recordedNumbers_ = numbers;
}

} // namespace kob
