#include "state/new_photo.h"

namespace kob {
namespace {

FileName waitingName(const FileName& name)
{
    return FileName::outside("unsaved_" + name.text());
}

} // namespace

std::optional<NewPhoto> NewPhoto::store(const DocumentsFolder& documents, const FileName& name,
                                        const QByteArray& jpeg)
{
    const NewPhoto photo{documents.contains(name) ? waitingName(name) : name, name};
    return documents.write(photo.file, jpeg) ? std::optional(photo) : std::nullopt;
}

NewPhoto NewPhoto::fromHost(const FileName& wanted, const FileName& reported)
{
    return {reported, reported == waitingName(wanted) ? wanted : reported};
}

bool NewPhoto::saveWith(const DocumentsFolder& documents, const FileName& namedSoFar,
                        const std::function<bool()>& writeRecord)
{
    // The record's own photo has to outlast a write that fails.
    if (name == namedSoFar)
        return writeRecord() && takeName(documents);
    // Any other file of that name is left from a form that was given up: the record must never name it.
    return takeName(documents) && writeRecord();
}

bool NewPhoto::takeName(const DocumentsFolder& documents)
{
    if (file != name && !documents.rename(file, name))
        return false;
    file = name;
    return true;
}

void NewPhoto::discard(const DocumentsFolder& documents) const
{
    if (file != name)
        documents.remove(file);
}

} // namespace kob
