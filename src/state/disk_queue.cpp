#include "state/disk_queue.h"

#include "platform/log.h"

#include <QFileInfo>

namespace kob {

DiskQueue::DiskQueue(const DocumentsFolder& documents, Worker& thread)
    : documents_(documents), thread_(thread)
{}

void DiskQueue::write(const Owner& owner, const FileName& name, QByteArray bytes, OnOutcome onOutcome)
{
    // The name is synced after it is given, so a power cut meanwhile may bring back the copy before.
    hand({.task = Task::Replace,
          .file = documents_.startWriting(name, AfterPowerCut::MayBeMissing),
          .bytes = std::move(bytes),
          .owner = owner.lifetime(),
          .onOutcome = {owner, std::move(onOutcome)}});
}

void DiskQueue::land(const Owner& owner, std::shared_ptr<AtomicFile> file, OnOutcome onOutcome)
{
    hand({.task = Task::Land,
          .file = std::move(file),
          .owner = owner.lifetime(),
          .onOutcome = {owner, std::move(onOutcome)}});
}

void DiskQueue::hand(Job job)
{
    ++underWay_;
    // Nothing here is touched by the app's thread until the outcome: the draft, a copy of the bytes, whose
    // text is shared and never changed, and of the owner's lifetime, which tells its end to any thread.
    auto store = [task = job.task, file = job.file.get(), bytes = job.bytes, owner = job.owner] {
        if (!owner)
            return Stored::NotWanted;
        if (task == Task::Replace) {
            // Most answers repeat the last one, and reading is much quicker than writing.
            if (readFile(file->path()) == bytes)
                return Stored::Unchanged;
            file->write(bytes);
        }
        return file->sync() ? Stored::OnTheDisk : Stored::Failed;
    };
    thread_.run<Stored>(*this, std::move(store),
                        [this, job = std::move(job)](Stored stored) { name(job, stored); });
}

void DiskQueue::name(const Job& job, Stored stored)
{
    // The name is given here, on the app's thread, so that an owner who is gone is never outrun by it.
    if (stored == Stored::OnTheDisk && job.owner && !job.file->commit())
        stored = Stored::Failed;
    switch (stored) {
    case Stored::Failed:
        qCWarning(appLog) << "Cannot write" << QFileInfo(job.file->path()).fileName();
        return end(job, Outcome::Failed);
    case Stored::Unchanged:
        return end(job, Outcome::Unchanged);
    case Stored::OnTheDisk:
        if (job.owner && job.task == Task::Replace)
            return syncName(job);
        return end(job, job.owner ? std::optional(Outcome::Named) : std::nullopt);
    case Stored::NotWanted:
        return end(job, std::nullopt);
    }
}

void DiskQueue::syncName(const Job& job)
{
    thread_.run<bool>(
        *this, [path = job.file->path()] { return syncFolderOf(path); },
        [this, job](bool synced) {
            // The file has its name all the same; only a power cut may bring back the one before.
            if (!synced)
                qCWarning(appLog) << "Cannot sync the name of" << QFileInfo(job.file->path()).fileName();
            end(job, Outcome::Named);
        });
}

void DiskQueue::end(const Job& job, std::optional<Outcome> outcome)
{
    // Counted out first: the owner may hand over another file, or wait for the queue to be empty.
    --underWay_;
    if (outcome)
        job.onOutcome(*outcome);
}

} // namespace kob
