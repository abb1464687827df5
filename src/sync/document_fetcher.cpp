#include "sync/document_fetcher.h"

#include "sync/answer.h"

namespace kob {
namespace {

/// Far beyond 100, which a wrong size may exceed, and well within an int.
constexpr double kHighestPercent = 1e6;

bool isSameDownload(const SharedFile& a, const SharedFile& b)
{
    return a.changeDate() == b.changeDate() && a.serverPath() == b.serverPath() &&
           a.localName() == b.localName();
}

} // namespace

void DocumentFetcher::fetchMissing(const QJsonObject& fileList)
{
    // One look at the folder is much quicker than one for each of hundreds of files.
    const QSet<QString> present = context_.documents.names();
    std::vector<SharedFile> wanted = viewsOf<SharedFile>(fileList["records"]);
    std::erase_if(wanted, [&present, level = context_.dati_login.level()](const SharedFile& file) {
        return file.serverPath().isEmpty() || file.isAbove(level) ||
               present.contains(file.localName().text());
    });
    abandonAllBut(wanted);
    for (const SharedFile& file : wanted)
        if (const auto [job, isNew] = jobs_.try_emplace(file.id(), file); isNew)
            attempt(job->second);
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

bool DocumentFetcher::Job::isWhole(qint64 length)
{
    const bool agreed = static_cast<double>(length) >= file.sizeInBytes() || length == shortLength;
    shortLength = agreed ? std::nullopt : std::optional(length);
    return agreed;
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
         .isWhole = [&job](qint64 length) { return job.isWhole(length); }});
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
