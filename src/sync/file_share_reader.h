#pragma once

#include "state/new_file_marks.h"
#include "sync/document_fetcher.h"
#include "sync/reader.h"

namespace kob {

/// Reads the file share. With each new list it marks the shared experiences that are new to the user,
/// deletes the copies of documents that have changed, rebuilds the categories and fetches what is missing.
///
/// The marks are found against the files that the database lists beside them, which the same transaction
/// brings in line with each new list: after any stop, what the next list is compared with is what the marks
/// were made from, whether the copy of the list reached the disk or not.
class FileShareReader final : public Reader {
public:
    /// `listChanged` is raised by each `followList`.
    FileShareReader(Context& context, const Signal<>& succeeded, const Signal<>& listChanged);

    /// Brings the categories and the downloads in line with the list in the store.
    void followList();

private:
    using FilesById = QHash<QString, SharedFile>;

    /// Does nothing on Android, where the host fetches the documents.
    void scaricaFileMancanti();
    /// The files of the store and of an answer, compared once for both the marks and the stale copies.
    struct Comparison {
        FilesById before;
        FilesById now;
    };

    /// The marks of the shared experiences that the answer brings or withdraws; the answer is then kept with
    /// the comparison that they were found by.
    Recorded record(const Answer& answer) override;
    void keepCompared(const Answer& answer, const Comparison& compared);
    void follow(const Answer& /*answer*/) override { followList(); }
    /// Whether the cached list holds the files that the database lists.
    bool isRecorded(const Answer& cached) override;
    void deleteStaleCopies(const FilesById& before, const FilesById& now) const;
    Recording updateMarks(const Comparison& compared);
    /// What the marks of an answer are found against.
    new_files::ListedFiles listedBefore(const FilesById& inStore);
    /// The files that the database lists beside the marks, read once; nothing if they cannot be read.
    const std::optional<new_files::ListedFiles>& listed();

    const Signal<>& listChanged_;
    /// What the database lists, as far as this run knows, once read.
    std::optional<std::optional<new_files::ListedFiles>> listed_;
    DocumentFetcher fetcher_;
};

} // namespace kob
