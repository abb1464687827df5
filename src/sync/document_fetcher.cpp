#include "sync/document_fetcher.h"

#include "sync/answer.h"

#include <cmath>

namespace kob {
namespace {

/// Far beyond 100, which a wrong size may exceed, and well within an int.
constexpr double kHighestPercent = 1e6;
/// Far beyond any document, and well within a qint64.
constexpr qint64 kLargestFile = qint64{1} << 50;

/// Only a whole number of bytes is a size; a record without one gives none.
std::optional<qint64> recordSizeOf(const SharedFile& file)
{
    const double size = file.sizeInBytes();
    return size > 0 && size == std::floor(size) && size <= static_cast<double>(kLargestFile)
               ? std::optional(static_cast<qint64>(size))
               : std::nullopt;
}

bool isSameDownload(const SharedFile& a, const SharedFile& b)
{
    return a.changeDate() == b.changeDate() && a.serverPath() == b.serverPath() &&
           a.localName() == b.localName();
}

} // namespace

void DocumentFetcher::fetchMissing(const QJsonObject& fileList)
{
    // One look at the folder in place of one for each file, of which a share may hold hundreds.
    present_.clear();
    for (const FileName& name : context_.documents.files())
        present_.insert(name.text());
    listed_ = viewsOf<SharedFile>(fileList["records"]);
    next_ = 0;
    // Only downloads under way can be of files that have gone or changed.
    if (!jobs_.empty()) {
        std::vector<SharedFile> wanted = listed_;
        std::erase_if(wanted, [this](const SharedFile& file) { return !isWanted(file); });
        abandonAllBut(wanted);
    }
    lookAtSome();
}

bool DocumentFetcher::isWanted(const SharedFile& file) const
{
    return !file.serverPath().isEmpty() && !file.isAbove(context_.dati_login.level()) &&
           !present_.contains(file.localName().text());
}

void DocumentFetcher::abandonAllBut(const std::vector<SharedFile>& wanted)
{
    std::map<QString, Job> goingOn;
    for (const SharedFile& file : wanted)
        if (const auto job = jobs_.find(file.id());
            job != jobs_.end() && isSameDownload(job->second.file, file))
            goingOn.insert(jobs_.extract(job));

    std::vector<FileName> abandoned;
    for (const auto& [id, job] : jobs_) {
        abandoned.push_back(job.file.localName());
        progress_.remove(id);
    }
    context_.downloader.abandon(abandoned);
    jobs_ = std::move(goingOn);
}

void DocumentFetcher::lookAtSome()
{
    const std::size_t end = std::min(next_ + static_cast<std::size_t>(kLookedAtPerFrame), listed_.size());
    for (; next_ < end; ++next_)
        if (SharedFile& file = listed_[next_]; isWanted(file))
            if (const auto [job, isNew] = jobs_.try_emplace(file.id(), std::move(file)); isNew)
                attempt(job->second);
    if (next_ == listed_.size()) {
        listed_.clear();
        next_ = 0;
    } else if (!nextLook_.pending()) {
        // What is left of a list is not fetched for somebody who has logged out meanwhile.
        nextLook_ = context_.clock.inNextFrame(*this, [this] {
            if (context_.dati_login.isLoggedIn())
                lookAtSome();
        });
    }
}

void DocumentFetcher::attempt(Job& job)
{
    progress_[job.file.id()] = 0;
    context_.downloader.fetch(
        job,
        {.serverPath = job.file.serverPath(),
         .name = job.file.localName(),
         .onProgress = [this, &job](qint64 transferred,
                                    qint64 estimated) { noteProgress(job.file, transferred, estimated); },
         .onOutcome = [this, &job](bool succeeded) { succeeded ? finish(job) : retryLater(job); },
         .recordSize = recordSizeOf(job.file)});
}

void DocumentFetcher::noteProgress(const SharedFile& file, qint64 transferred, qint64 estimated)
{
    const double size = estimated > 0 ? static_cast<double>(estimated) : file.sizeInBytes();
    if (size > 0)
        progress_[file.id()] =
            static_cast<int>(std::min(static_cast<double>(transferred) * 100 / size, kHighestPercent));
}

void DocumentFetcher::retryLater(Job& job)
{
    if (!context_.dati_login.isLoggedIn())
        return finish(job);
    progress_[job.file.id()] = 0;
    context_.clock.after(kRetryDelay, job,
                         [this, &job] { context_.dati_login.isLoggedIn() ? attempt(job) : finish(job); });
}

void DocumentFetcher::finish(const Job& job)
{
    const QString id = job.file.id();
    progress_.remove(id);
    jobs_.erase(id);
}

} // namespace kob
