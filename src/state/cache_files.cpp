/*
 * Keeps each copy in memory while the disk queue writes it. `write` puts the bytes in `drafts_`,
 * where `contains` and `read` look before they turn to the documents folder. The outcome of the
 * write removes the draft, and a failure first moves its bytes to `owed_`, from which `repay`
 * passes them to `write` again.
 */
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
    owed_.erase(name.text());
    Draft& draft = drafts_[name.text()];
    draft.bytes = bytes;
    draft.write.cancel();
    // Told once whatever befalls it: a failure leaves the copy before, which is what `read` then tells.
    disk_.write(draft.write, name, bytes, [this, name = name.text()](DiskQueue::Outcome outcome) {
        const auto draft = drafts_.find(name);
        if (outcome == DiskQueue::Outcome::Failed)
            owed_.insert_or_assign(name, std::move(draft->second.bytes));
        drafts_.erase(draft);
    });
}

void CacheFiles::repay(const FileName& name)
{
    // The bytes are copied out because `write` erases the owed entry before it uses them.
    if (const auto owed = owed_.find(name.text()); owed != owed_.end())
        write(name, QByteArray(owed->second));
}

} // namespace kob
