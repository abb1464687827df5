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

bool NewPhoto::keep(const DocumentsFolder& documents)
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
