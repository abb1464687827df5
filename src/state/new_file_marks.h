#pragma once

#include "platform/sqlite.h"

#include <QSet>

/// The marks on the shared experiences that the user has not seen in their present form: the table
/// `new_files`. A file is named by its `Fileshare_id`, a category by its `Fileshare_c_id`.
namespace kob::new_files {

/// Marks the file, or moves its mark to this category. An id that is no whole number cannot be marked.
void add(Connection& db, const QString& fileId, const QString& categoryId);

struct Mark {
    QString fileId;
    QString categoryId;
};

/// The same for many files, in one statement.
void add(Connection& db, const std::vector<Mark>& marks);

[[nodiscard]] QSet<QString> markedIds(Connection& db);
[[nodiscard]] int countIn(Connection& db, const QString& categoryId);
/// Leaves out the marks without a category, which no page could clear.
[[nodiscard]] int countAll(Connection& db);

void remove(Connection& db, const QString& fileId);
void clearCategory(Connection& db, const QString& categoryId);
void clearAll(Connection& db);

} // namespace kob::new_files
