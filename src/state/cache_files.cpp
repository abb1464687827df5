#include "state/cache_files.h"

#include "state/json.h"

namespace kob {

CacheFiles::CacheFiles(const DocumentsFolder& documents, DiskQueue& disk) : documents_(documents), disk_(disk)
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
    draft.bytes = bytes;
    draft.write.cancel();
    // Told once whatever befalls it: a failure leaves the copy before, which is what `read` then tells.
    disk_.write(draft.write, name, bytes,
                [this, name = name.text()](DiskQueue::Outcome) { drafts_.erase(name); });
}

} // namespace kob
