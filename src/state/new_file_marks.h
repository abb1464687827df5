#pragma once

#include "platform/sqlite.h"
#include "state/shared_file.h"

#include <QHash>
#include <QSet>

/// The marks on the shared experiences that the user has not seen in their present form: the table
/// `new_files`. A file is named by its `Fileshare_id`, a category by its `Fileshare_c_id`.
///
/// Beside them, in the same database and so in the same transactions, the table `new_files_list` keeps the
/// files of the list that the marks were last brought in line with. The next list is compared with that,
/// so that what the marks were found against never depends on a copy of the list that may not have reached
/// the disk.
namespace kob::new_files {

/// The cached list against which the marks of a database from before `new_files_list` were found.
constexpr auto kListCache = "fileshare.json";

/// The form in which a file's id is marked and listed: the whole number that it spells, written plainly.
/// Nothing for an id that is no whole number, which can be neither.
[[nodiscard]] std::optional<QString> markedForm(const QString& fileId);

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

/// Each file's `Fileshare_data_modifica`, by its id in the marked form.
using ListedFiles = QHash<QString, QString>;

/// Adds a file of a list, if it can be marked.
void addListed(ListedFiles& files, const SharedFile& file);
/// The files of a list that can be marked.
[[nodiscard]] ListedFiles listedFiles(const QJsonObject& fileList);
/// Those that the marks were last brought in line with; nothing if they cannot be read.
[[nodiscard]] std::optional<ListedFiles> listed(Connection& db);
/// Brings the listed files from `before`, what the table holds, to `now`, writing only what differs. When
/// what it holds is not known, all of them are written again.
void relist(Connection& db, const std::optional<ListedFiles>& before, const ListedFiles& now);

} // namespace kob::new_files
