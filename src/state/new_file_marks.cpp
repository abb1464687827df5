#include "state/new_file_marks.h"

#include "state/json.h"

namespace kob::new_files {

std::optional<QString> markedForm(const QString& fileId)
{
    // The key takes whole numbers only, and one refused row would undo the others of its transaction.
    bool isWhole = false;
    const qint64 id = fileId.toLongLong(&isWhole);
    return isWhole ? std::optional(QString::number(id)) : std::nullopt;
}

void add(Connection& db, const QString& fileId, const QString& categoryId)
{
    if (const std::optional<QString> id = markedForm(fileId))
        db.run("INSERT OR REPLACE INTO new_files VALUES (?, NULLIF(?, ''))", {id->toLongLong(), categoryId});
}

void add(Connection& db, const std::vector<Mark>& marks)
{
    // One statement for hundreds of marks, where running one for each took a good part of a frame. The files
    // go by category, and as texts, so that no large id passes through a double.
    QHash<QString, QJsonArray> filesByCategory;
    for (const auto& [fileId, categoryId] : marks)
        if (const std::optional<QString> id = markedForm(fileId))
            filesByCategory[categoryId].append(*id);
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

void addListed(ListedFiles& files, const SharedFile& file)
{
    if (const std::optional<QString> id = markedForm(file.id()))
        files.insert(*id, file.changeDate());
}

ListedFiles listedFiles(const QJsonObject& fileList)
{
    const std::vector<SharedFile> files = viewsOf<SharedFile>(fileList["records"]);
    ListedFiles listed;
    listed.reserve(static_cast<qsizetype>(files.size()));
    for (const SharedFile& file : files)
        addListed(listed, file);
    return listed;
}

std::optional<ListedFiles> listed(Connection& db)
{
    ListedFiles files;
    for (const Connection::Row& row : db.rows("SELECT id, data_modifica FROM new_files_list"))
        files.insert(row[0].toString(), row[1].toString());
    return db.failed() ? std::nullopt : std::optional(files);
}

void relist(Connection& db, const std::optional<ListedFiles>& before, const ListedFiles& now)
{
    const ListedFiles held = before.value_or(ListedFiles());
    if (!before)
        db.run("DELETE FROM new_files_list");
    // As texts in one statement each, as the marks are: a first list may hold thousands of files.
    QJsonArray withdrawn;
    for (auto file = held.cbegin(); file != held.cend(); ++file)
        if (!now.contains(file.key()))
            withdrawn.append(file.key());
    QJsonArray changed;
    for (auto file = now.cbegin(); file != now.cend(); ++file)
        if (const auto old = held.find(file.key()); old == held.end() || *old != *file)
            changed.append(QJsonArray{file.key(), *file});
    if (!withdrawn.isEmpty())
        db.run("DELETE FROM new_files_list WHERE id IN (SELECT CAST(value AS INTEGER) FROM json_each(?))",
               {QString::fromUtf8(encode(withdrawn))});
    if (!changed.isEmpty())
        db.run("INSERT OR REPLACE INTO new_files_list "
               "SELECT CAST(value ->> 0 AS INTEGER), value ->> 1 FROM json_each(?)",
               {QString::fromUtf8(encode(changed))});
}

} // namespace kob::new_files
