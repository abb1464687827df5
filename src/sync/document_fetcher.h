#pragma once

#include "state/context.h"
#include "state/shared_file.h"

namespace kob {

/// Brings the documents of the file share into the documents folder.
///
/// A failed download starts again after `kRetryDelay`, for as long as somebody is logged in.
class DocumentFetcher {
public:
    /// The whole percent reached, by `Fileshare_id`, of exactly those documents that are being fetched.
    using Progress = QHash<QString, int>;

    DocumentFetcher(Context& context, Progress& progress) : context_(context), progress_(progress) {}

    /// Fetches each listed document that is missing and not above the user's level, and abandons every
    /// other download, that of an older version included. `fileList` is an answer of the file share, as
    /// in `dati_fileshare` and fileshare.json.
    void fetchMissing(const QJsonObject& fileList);

private:
    struct Job final : Owner {
        explicit Job(SharedFile wanted) : file(std::move(wanted)) {}
        const SharedFile file;
    };

    void abandonAllBut(const std::vector<SharedFile>& wanted);
    void attempt(const Job& job);
    void noteProgress(const SharedFile& file, qint64 transferred, qint64 estimated);
    void retryLater(const Job& job);
    void finish(const Job& job);

    Context& context_;
    Progress& progress_;
    std::map<QString, Job> jobs_;
};

} // namespace kob
