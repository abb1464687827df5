#pragma once

#include <QSet>
#include <QTemporaryFile>

#include <optional>

namespace kob {

[[nodiscard]] std::optional<QByteArray> readFile(const QString& path);

/// Makes the folder if need be, and closes it to everybody but its owner.
[[nodiscard]] bool makePrivateFolder(const QString& path);

/// Moves a file over another of the same file system, atomically and durably.
[[nodiscard]] bool moveFile(const QString& from, const QString& to);

/// Waits until the disk holds the names in the folder of `path`: a rename survives a power cut only then.
[[nodiscard]] bool syncFolderOf(const QString& path);

/// The bytes free for this user on the disk of `folder`, or nothing where the system cannot tell. One call to
/// the system, cheap enough for each piece of a download.
[[nodiscard]] std::optional<qint64> freeRoomOn(const QString& folder);

/// The folder of the pictures and fonts that ship with the app.
[[nodiscard]] QString resourceFolder();

/// Deletes the drafts that AtomicFile left in `scratchFolder` when a process died, and nothing else: no other
/// file, no folder, and nothing that a link leads to.
void removeDrafts(const QString& scratchFolder);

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

    /// Where the file appears.
    [[nodiscard]] const QString& path() const { return path_; }

    /// A failure is remembered and makes `commit` fail.
    void write(const QByteArray& bytes);
    /// Hands what is written so far to the system, where a reader of `draftPath` finds it. False once
    /// anything has failed.
    bool flush();
    /// Waits until the disk holds what is written, which leaves `commit` only the name to put on it. False
    /// once anything has failed.
    bool sync();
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
};

} // namespace kob
