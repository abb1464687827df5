#pragma once

#include "platform/worker.h"
#include "state/documents_folder.h"

namespace kob {

/// The one way into the documents folder for files that take longer than a frame to put on the disk: the
/// server's lists and the downloads.
///
/// A thread of its own writes each file to a draft and waits until the disk holds it; then, on the app's
/// thread, the draft takes the file's name, so that whatever becomes of the process or the power the name
/// never stands for less than the whole content. Where the name has to last, the thread syncs it too. The
/// files go to the disk one after another, in the order in which they were handed over.
///
/// Each file handed over is told of once, through the event loop, to a callback that names its owner. Once
/// the owner is gone, a file not yet named never takes its name, and one whose turn has not come is never
/// written. A failure is logged even then.
class DiskQueue final : public Owner {
public:
    enum class Outcome {
        /// The file holds the new content under its name.
        Named,
        /// It held that content already, and nothing was written.
        Unchanged,
        /// It holds what it held before.
        Failed,
    };
    using OnOutcome = std::function<void(Outcome)>;

    /// `thread` has one thread, so that the files go in order, and nothing else to do.
    DiskQueue(const DocumentsFolder& documents, Worker& thread);

    /// Replaces the file with `bytes` unless it holds them already, and syncs its name after it is given.
    void write(const Owner& owner, const FileName& name, QByteArray bytes, OnOutcome onOutcome);
    /// Gives its name to a file whose content is all written, once the disk holds it. Its name is not synced:
    /// for a copy that can be fetched again, the worst that a power cut may do is lose it whole.
    void land(const Owner& owner, std::shared_ptr<AtomicFile> file, OnOutcome onOutcome);

    /// The files that are being written, synced or named, or whose outcome has not yet been told.
    [[nodiscard]] std::size_t underWay() const { return underWay_; }

private:
    enum class Task {
        /// Writes the bytes unless the file holds them, and syncs the name once it is given.
        Replace,
        /// Syncs what the file holds, and gives it its name without a sync.
        Land,
    };

    /// One file on its way.
    struct Job {
        Task task = Task::Land;
        /// Held here, on the app's thread, until the outcome is told: the thread only borrows it.
        std::shared_ptr<AtomicFile> file;
        /// What `Replace` writes.
        QByteArray bytes;
        Lifetime owner;
        Callback<Outcome> onOutcome;
    };
    /// Where the thread left a file.
    enum class Stored { OnTheDisk, Unchanged, Failed, NotWanted };

    void hand(Job job);
    /// On the app's thread, once the thread is done with the draft.
    void name(const Job& job, Stored stored);
    void syncName(const Job& job);
    /// Tells the outcome, if there is an owner to tell it to.
    void end(const Job& job, std::optional<Outcome> outcome);

    const DocumentsFolder& documents_;
    Worker& thread_;
    std::size_t underWay_ = 0;
};

} // namespace kob
