#include "state/cache_files.h"

#include "platform/log.h"
#include "state/json.h"

namespace kob {

CacheFiles::CacheFiles(const DocumentsFolder& documents, Clock& clock) : documents_(documents), clock_(clock)
{}

bool CacheFiles::contains(const FileName& name) const
{
    return drafts_.contains(name.text()) || documents_.contains(name);
}

std::optional<QByteArray> CacheFiles::read(const FileName& name) const
{
    const auto draft = drafts_.find(name.text());
    return draft != drafts_.end() ? std::optional(draft->second.bytes) : documents_.read(name);
}

std::optional<QJsonObject> CacheFiles::readObject(const FileName& name) const
{
    return decodeObject(read(name).value_or(""));
}

void CacheFiles::write(const FileName& name, const QByteArray& bytes)
{
    // Most answers repeat the last one, and comparing is much quicker than writing.
    if (name.isEmpty() || read(name) == bytes)
        return;
    Draft& draft = drafts_[name.text()];
    // A newer copy makes the one under way pointless; its draft goes with it.
    draft.next.cancel();
    draft = {.bytes = bytes, .file = documents_.startWriting(name, AfterPowerCut::Kept)};
    writeOn(name.text());
}

void CacheFiles::writeOn(const QString& name)
{
    Draft& draft = drafts_.at(name);
    if (draft.written < draft.bytes.size()) {
        const qsizetype length = std::min(kPiece, draft.bytes.size() - draft.written);
        draft.file->write(QByteArray::fromRawData(draft.bytes.constData() + draft.written, length));
        draft.file->startWriteBack();
        draft.written += kPiece;
    } else if (!draft.synced) {
        // Waiting for the disk, and then for its record of the name, would take most of one frame.
        draft.file->sync();
        draft.synced = true;
    } else {
        if (!draft.file->commit())
            qCWarning(appLog) << "Cannot write" << name;
        drafts_.erase(name);
        return;
    }
    draft.next = clock_.after(clock_.frameLength(), *this, [this, name] { writeOn(name); });
}

} // namespace kob
