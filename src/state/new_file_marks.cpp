#include "state/new_file_marks.h"

#include "state/json.h"

namespace kob::new_files {

void add(Connection& db, const QString& fileId, const QString& categoryId)
{
    // The key takes whole numbers only, and one refused row would undo the others of its transaction.
    bool isWhole = false;
    const qint64 id = fileId.toLongLong(&isWhole);
    if (isWhole)
        db.run("INSERT OR REPLACE INTO new_files VALUES (?, NULLIF(?, ''))", {id, categoryId});
}

void add(Connection& db, const std::vector<Mark>& marks)
{
    // One statement for hundreds of marks, where running one for each took a good part of a frame. The files
    // go by category, and as texts, so that no large id passes through a double.
    QHash<QString, QJsonArray> filesByCategory;
    for (const auto& [fileId, categoryId] : marks) {
        bool isWhole = false;
        if (const qint64 id = fileId.toLongLong(&isWhole); isWhole)
            filesByCategory[categoryId].append(QString::number(id));
    }
    QJsonArray categories;
    for (auto files = filesByCategory.cbegin(); files != filesByCategory.cend(); ++files)
        categories.append(QJsonArray{files.key(), *files});
    if (!categories.isEmpty())
        // Made once, or each file would read its category again from the text of all the category's files.
        db.run("WITH category(id, files) AS MATERIALIZED (SELECT value ->> 0, value -> 1 FROM json_each(?)) "
               "INSERT OR REPLACE INTO new_files "
               "SELECT CAST(file.value AS INTEGER), NULLIF(category.id, '') "
               "FROM category, json_each(category.files) AS file",
               {QString::fromUtf8(encode(categories))});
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
