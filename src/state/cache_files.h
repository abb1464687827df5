#pragma once

#include "platform/clock.h"
#include "state/documents_folder.h"

#include <map>

namespace kob {

/// The copies of the server's lists in the documents folder.
///
/// Writing a list of a few MB and waiting for the disk takes longer than a frame, so from the frame after an
/// answer a copy is written a piece per frame while the disk is told to start on each. Then the system syncs
/// it while the app goes on, and once the disk holds it whole the copy takes the file's name. Until then the
/// file holds the copy before, whole, whatever becomes of the process or the power; a power cut before the
/// name too is on the disk may also bring the copy before back.
class CacheFiles final : public Owner {
public:
    /// Bytes written in one frame.
    static constexpr qsizetype kPiece = 512 * 1024;

    CacheFiles(const DocumentsFolder& documents, Clock& clock);

    /// Whether the file is there, or will be once its write is done.
    [[nodiscard]] bool contains(const FileName& name) const;
    /// What the file will hold once its write under way is done.
    [[nodiscard]] std::optional<QByteArray> read(const FileName& name) const;
    /// Nothing if the file is missing or holds no JSON object.
    [[nodiscard]] std::optional<QJsonObject> readObject(const FileName& name) const;
    /// Replaces the file with `bytes` over the next frames, in place of a write of it that is still under
    /// way. Nothing is written if the file holds them already.
    void write(const FileName& name, const QByteArray& bytes);

    /// The number of files that are being written.
    [[nodiscard]] std::size_t underWay() const { return drafts_.size(); }
    /// The number of those whose bytes or name the system is syncing, which needs no frame to end.
    [[nodiscard]] std::size_t syncing();

private:
    struct Draft {
        FileName name;
        QByteArray bytes;
        /// Made once the bytes are known to differ from the file's.
        std::shared_ptr<AtomicFile> file;
        qsizetype written = 0;
        bool isSyncStarted = false;
        /// Of the name, once it is given.
        std::optional<BackgroundSyncs::Ticket> folderSync;
        bool isFolderSynced = false;
        Timer next;
    };

    /// Compares the bytes with the file's, and then writes the next piece; once all are written, has the
    /// system sync them, gives the file its name once they are on the disk, and then syncs the name.
    void writeOn(Draft& draft);
    void writeNextFrame(Draft& draft);
    /// Whether the sync of the name has ended, well or not.
    bool hasFolderSynced(Draft& draft);
    void finish(const Draft& draft);

    const DocumentsFolder& documents_;
    Clock& clock_;
    BackgroundSyncs syncs_;
    /// By file name.
    std::map<QString, Draft> drafts_;
};

} // namespace kob
