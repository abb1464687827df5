#pragma once

#include <QSet>
#include <QTemporaryFile>

#include <map>
#include <optional>

namespace kob {

[[nodiscard]] std::optional<QByteArray> readFile(const QString& path);

/// Makes the folder if need be, and closes it to everybody but its owner.
[[nodiscard]] bool makePrivateFolder(const QString& path);

/// Moves a file over another of the same file system, atomically and durably.
[[nodiscard]] bool moveFile(const QString& from, const QString& to);

/// The folder of the pictures and fonts that ship with the app.
[[nodiscard]] QString resourceFolder();

/// Deletes the drafts that AtomicFile left in `scratchFolder` when a process died, and nothing else: no other
/// file, no folder, and nothing that a link leads to.
void removeDrafts(const QString& scratchFolder);

/// Syncs of files and folders to the disk that the system carries out while the app's thread goes on. Where
/// the system cannot, a sync is done at once.
class BackgroundSyncs {
public:
    using Ticket = std::uint64_t;

    enum class Mode {
        InTheBackground,
        /// Each at once, as where the system has no syncs in the background.
        AtOnce,
    };

    explicit BackgroundSyncs(Mode mode = Mode::InTheBackground);
    BackgroundSyncs(const BackgroundSyncs&) = delete;
    BackgroundSyncs& operator=(const BackgroundSyncs&) = delete;
    /// Waits for the syncs under way, since the system cannot call them off.
    ~BackgroundSyncs();

    /// Starts syncing the content of an open file, which has to stay open until the sync has ended.
    [[nodiscard]] Ticket syncContent(int handle);
    /// Starts syncing the names in the folder that holds `path`.
    [[nodiscard]] Ticket syncFolderOf(const QString& path);
    /// Nothing while the sync goes on; then whether it succeeded, once.
    [[nodiscard]] std::optional<bool> outcome(Ticket ticket);

private:
    Ticket start(int handle, bool ofContent, int ownedHandle);
    void collect();

    Mode mode_;
    /// The system's handle on the syncs, or 0 where it has none.
    unsigned long system_ = 0;
    Ticket lastTicket_ = 0;
    /// The folders that stay open until their syncs have ended, by ticket.
    std::map<Ticket, int> folders_;
    std::map<Ticket, bool> outcomes_;
};

/// What a power cut just after `commit` may do to the file.
enum class AfterPowerCut {
    /// It is there.
    Kept,
    /// It may be missing again, but is never there incomplete. For a copy that is fetched again when
    /// missing: that spares a sync of the folder, which may hold up the app's thread for long.
    MayBeMissing,
};

/// An owner-only file that appears at its path whole or not at all, whenever the process dies.
class AtomicFile {
public:
    /// Until `commit` the bytes lie in `scratchFolder`, which is on the file system of `path`.
    AtomicFile(QString path, const QString& scratchFolder, AfterPowerCut afterPowerCut = AfterPowerCut::Kept);

    /// A failure is remembered and makes `commit` fail.
    void write(const QByteArray& bytes);
    /// Has the disk start on what is written so far, without waiting for it, so that `commit` has less to
    /// wait for.
    void startWriteBack();
    /// Waits until the disk holds what is written, which leaves `commit` only the name to put on it.
    void sync();
    /// The same without waiting; until `isSyncing` turns false, `commit` would wait for the rest.
    void startSync(BackgroundSyncs& syncs);
    [[nodiscard]] bool isSyncing();
    [[nodiscard]] bool commit();
    /// Where the bytes lie until `commit`, for reading only; empty before the first bytes are written.
    [[nodiscard]] QString draftPath() const { return draft_.isOpen() ? draft_.fileName() : QString(); }

private:
    /// Opens the draft if need be; false once anything has failed.
    [[nodiscard]] bool isOpen();

    QString path_;
    AfterPowerCut afterPowerCut_;
    QTemporaryFile draft_;
    bool sound_ = true;
    bool synced_ = false;
    BackgroundSyncs* syncs_ = nullptr;
    BackgroundSyncs::Ticket syncing_ = 0;
};

} // namespace kob
