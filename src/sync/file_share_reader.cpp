#include "sync/file_share_reader.h"

#include "state/new_file_marks.h"

namespace kob {
namespace {

QHash<QString, SharedFile> filesById(const QJsonObject& fileList)
{
    QHash<QString, SharedFile> files;
    for (const SharedFile& file : viewsOf<SharedFile>(fileList["records"]))
        files.insert(file.id(), file);
    return files;
}

std::map<double, FileCategory> categoriesOf(const std::vector<SharedFile>& files)
{
    std::map<double, FileCategory> categories;
    for (const SharedFile& file : files) {
        const FileCategory category = file.category();
        if (const std::optional<double> number = numberOf(category.id))
            categories[*number] = category;
    }
    return categories;
}

} // namespace

FileShareReader::FileShareReader(Context& context, const Signal<>& succeeded, const Signal<>& listChanged)
    : Reader(context, kFileShareRoute, succeeded),
      listChanged_(listChanged),
      fetcher_(context, context.in_download)
{}

void FileShareReader::followList()
{
    context().stores.dati_fileshare_categorie = categoriesOf(sharedFiles(context().stores));
    scaricaFileMancanti();
    listChanged_();
}

void FileShareReader::scaricaFileMancanti()
{
    if (!context().device().isAndroid())
        fetcher_.fetchMissing(context().stores.dati_fileshare);
}

void FileShareReader::keep(const Answer& answer)
{
    const FilesById before = filesById(context().stores.dati_fileshare);
    const FilesById now = filesById(answer.data);

    // At a user's first read the copies on the device are those of whoever wrote the cache. They go before
    // the cache is replaced, because nothing else tells their age.
    deleteStaleCopies(before.isEmpty() ? filesById(cached().value_or(QJsonObject())) : before, now);
    if (answer.data["records"].isArray())
        updateMarks(before, now);
    Reader::keep(answer);
}

void FileShareReader::deleteStaleCopies(const FilesById& before, const FilesById& now) const
{
    for (const SharedFile& file : now)
        if (const auto old = before.find(file.id());
            old != before.end() && old->changeDate() != file.changeDate())
            context().documents.remove(old->localName());
}

void FileShareReader::updateMarks(const FilesById& before, const FilesById& now) const
{
    const auto isNew = [&before](const SharedFile& file) {
        const auto old = before.find(file.id());
        return old == before.end() || old->changeDate() != file.changeDate();
    };
    const double level = context().dati_login.level();
    // The mark of a withdrawn file would be counted for ever once its category has gone too.
    std::vector<QString> withdrawn;
    for (const SharedFile& file : before)
        if (!now.contains(file.id()))
            withdrawn.push_back(file.id());
    std::vector<SharedFile> marked;
    for (const SharedFile& file : now)
        if (isNew(file) && file.isSharedExperience() && file.isWithin(level))
            marked.push_back(file);
    // Most new lists change no mark, and a write to the database takes a good part of a frame.
    if (!now.isEmpty() && withdrawn.empty() && marked.empty())
        return;

    std::ignore = context().database.write([&](Connection& db) {
        if (now.isEmpty())
            new_files::clearAll(db);
        for (const QString& id : withdrawn)
            new_files::remove(db, id);
        for (const SharedFile& file : marked)
            new_files::add(db, file.id(), file.category().id);
    });
}

} // namespace kob
