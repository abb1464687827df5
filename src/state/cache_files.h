#pragma once

#include "state/disk_queue.h"

#include <map>

namespace kob {

/// The copies of the server's lists in the documents folder.
///
/// Writing a list of a few MB and waiting for the disk takes longer than a frame, so a copy goes to the disk
/// queue, and until the disk holds it whole this tells what the file will hold. Until then the file holds
/// the copy before, whole, whatever becomes of the process or the power; a power cut before the name too is
/// on the disk may also bring the copy before back.
///
/// A copy that the disk refuses is owed: the file goes on holding the copy before, and `repay` hands the
/// owed one to the disk again, unless a newer copy has taken its place.
class CacheFiles final {
public:
    CacheFiles(const DocumentsFolder& documents, DiskQueue& disk);

    /// Whether the file is there, or will be once its write is done.
    [[nodiscard]] bool contains(const FileName& name) const;
    /// What the file will hold once its write under way is done.
    [[nodiscard]] std::optional<QByteArray> read(const FileName& name) const;
    /// Nothing if the file is missing or holds no JSON object.
    [[nodiscard]] std::optional<QJsonObject> readObject(const FileName& name) const;
    /// Replaces the file with `bytes` in the background, in place of a write of it that is still under way
    /// or owed. Nothing is written if the file holds them already.
    void write(const FileName& name, const QByteArray& bytes);
    /// Writes again the copy of the file that the disk refused, if one is owed.
    void repay(const FileName& name);
    /// Whether the disk refused the last copy of the file.
    [[nodiscard]] bool owes(const FileName& name) const { return owed_.contains(name.text()); }

    /// The number of files that are being written.
    [[nodiscard]] std::size_t underWay() const { return drafts_.size(); }

private:
    struct Draft {
        QByteArray bytes;
        /// Of the write; a newer copy ends it, so that the one before never takes the name.
        Tag write;
    };

    const DocumentsFolder& documents_;
    DiskQueue& disk_;
    /// By file name.
    std::map<QString, Draft> drafts_;
    /// The copies refused, by file name.
    std::map<QString, QByteArray> owed_;
};

} // namespace kob
