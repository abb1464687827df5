#pragma once

#include "state/context.h"
#include "state/shared_file.h"

namespace kob {

/// Brings the documents of the file share into the documents folder.
///
/// A failed download starts again after `kRetryDelay`, for as long as somebody is logged in. The record's
/// size is what the downloader weighs an answer without a length of its own against, and what bounds it.
class DocumentFetcher final : public Owner {
public:
    /// The files of a list looked at, and their documents asked for, in one frame. Hundreds take longer than
    /// a frame, and only a few downloads run at a time anyway.
    static constexpr int kLookedAtPerFrame = 50;

    /// The whole percent reached, by `Fileshare_id`, of exactly those documents that are being fetched.
    using Progress = QHash<QString, int>;

    DocumentFetcher(Context& context, Progress& progress) : context_(context), progress_(progress) {}

    /// Fetches each listed document that is missing and not above the user's level, and abandons every
    /// other download, that of an older version included. `fileList` is an answer of the file share, as
    /// in `dati_fileshare` and fileshare.json. The files are looked at in the list's order, the first
    /// `kLookedAtPerFrame` now and as many in each frame after; a document is in the progress from then on.
    void fetchMissing(const QJsonObject& fileList);

private:
    struct Job final : Owner {
        explicit Job(SharedFile wanted) : file(std::move(wanted)) {}

        const SharedFile file;
    };

    [[nodiscard]] bool isWanted(const SharedFile& file) const;
    void abandonAllBut(const std::vector<SharedFile>& wanted);
    void lookAtSome();
    void attempt(Job& job);
    void noteProgress(const SharedFile& file, qint64 transferred, qint64 estimated);
    void retryLater(Job& job);
    void finish(const Job& job);

    Context& context_;
    Progress& progress_;
    std::map<QString, Job> jobs_;
    /// The names in the documents folder at the last `fetchMissing`.
    QSet<QString> present_;
    /// The files of the last list, and the first of them still to be looked at.
    std::vector<SharedFile> listed_;
    std::size_t next_ = 0;
    Timer nextLook_;
};

} // namespace kob
