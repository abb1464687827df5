#pragma once

#include "sync/document_fetcher.h"
#include "sync/reader.h"

namespace kob {

/// Reads the file share. With each new list it marks the shared experiences that are new to the user,
/// deletes the copies of documents that have changed, rebuilds the categories and fetches what is missing.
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
    void deleteStaleCopies(const FilesById& before, const FilesById& now) const;
    Recording updateMarks(const FilesById& before, const FilesById& now) const;

    const Signal<>& listChanged_;
    DocumentFetcher fetcher_;
};

} // namespace kob
