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
    if (name.isEmpty())
        return;
    Draft& draft = drafts_[name.text()];
    // A newer copy makes the one under way pointless; its draft goes with it.
    draft.next.cancel();
    draft = {.name = name, .bytes = bytes};
    writeNextFrame(draft);
}

void CacheFiles::writeOn(Draft& draft)
{
    if (!draft.file) {
        // Most answers repeat the last one, and comparing is much quicker than writing.
        if (documents_.read(draft.name) == draft.bytes)
            return finish(draft);
        // The name is synced after it is given, so a power cut meanwhile may bring back the copy before.
        draft.file = documents_.startWriting(draft.name, AfterPowerCut::MayBeMissing);
    }
    if (draft.written < draft.bytes.size()) {
        const qsizetype length = std::min(kPiece, draft.bytes.size() - draft.written);
        draft.file->write(QByteArray::fromRawData(draft.bytes.constData() + draft.written, length));
        draft.file->startWriteBack();
        draft.written += length;
    } else if (!draft.isSyncStarted) {
        // A busy disk may take many frames' time; the copy waits, and the app goes on.
        draft.file->startSync(syncs_);
        draft.isSyncStarted = true;
    } else if (!draft.folderSync && !draft.file->isSyncing()) {
        if (!draft.file->commit()) {
            qCWarning(appLog) << "Cannot write" << draft.name.text();
            return finish(draft);
        }
        draft.folderSync = syncs_.syncFolderOf(documents_.path(draft.name));
    } else if (draft.folderSync && hasFolderSynced(draft)) {
        return finish(draft);
    }
    writeNextFrame(draft);
}

bool CacheFiles::hasFolderSynced(Draft& draft)
{
    if (!draft.isFolderSynced)
        if (const std::optional<bool> synced = syncs_.outcome(*draft.folderSync)) {
            // The copy has its name all the same; only a power cut may bring back the one before.
            if (!*synced)
                qCWarning(appLog) << "Cannot sync the name of" << draft.name.text();
            draft.isFolderSynced = true;
        }
    return draft.isFolderSynced;
}

std::size_t CacheFiles::syncing()
{
    return static_cast<std::size_t>(std::ranges::count_if(drafts_, [this](auto& named) {
        Draft& draft = named.second;
        return draft.folderSync ? !hasFolderSynced(draft) : draft.isSyncStarted && draft.file->isSyncing();
    }));
}

void CacheFiles::writeNextFrame(Draft& draft)
{
    draft.next = clock_.inNextFrame(*this, [this, name = draft.name.text()] { writeOn(drafts_.at(name)); });
}

void CacheFiles::finish(const Draft& draft)
{
    drafts_.erase(draft.name.text());
}

} // namespace kob
