#include "state/new_file_marks.h"

namespace kob::new_files {

void add(Connection& db, const QString& fileId, const QString& categoryId)
{
    // The key takes whole numbers only, and one refused row would undo the others of its transaction.
    bool isWhole = false;
    const qint64 id = fileId.toLongLong(&isWhole);
    if (isWhole)
        db.run("INSERT OR REPLACE INTO new_files VALUES (?, NULLIF(?, ''))", {id, categoryId});
}

QSet<QString> markedIds(Connection& db)
{
    QSet<QString> ids;
    for (const Connection::Row& row : db.rows("SELECT id FROM new_files"))
        ids.insert(row.first().toString());
    return ids;
}

int countIn(Connection& db, const QString& categoryId)
{
    return db.value("SELECT COUNT(*) FROM new_files WHERE categoria = ?", {categoryId}).toInt();
}

int countAll(Connection& db)
{
    return db.value("SELECT COUNT(*) FROM new_files WHERE categoria IS NOT NULL AND categoria <> 'null'")
        .toInt();
}

void remove(Connection& db, const QString& fileId)
{
    db.run("DELETE FROM new_files WHERE id = ?", {fileId});
}

void clearCategory(Connection& db, const QString& categoryId)
{
    db.run("DELETE FROM new_files WHERE categoria = ?", {categoryId});
}

void clearAll(Connection& db)
{
    db.run("DELETE FROM new_files");
}

} // namespace kob::new_files
