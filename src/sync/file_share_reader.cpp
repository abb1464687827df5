#include "sync/file_share_reader.h"

#include <ranges>

namespace kob {
namespace {

QHash<QString, SharedFile> filesById(const QJsonObject& fileList)
{
    const std::vector<SharedFile> list = viewsOf<SharedFile>(fileList["records"]);
    QHash<QString, SharedFile> files;
    files.reserve(static_cast<qsizetype>(list.size()));
    for (const SharedFile& file : list)
        files.insert(file.id(), file);
    return files;
}

/// Each as the last file of the list that names it gives it.
std::map<double, FileCategory> categoriesOf(const std::vector<SharedFile>& files)
{
    // From the end, so that the hundreds of files of one category read its name and description once.
    std::map<double, FileCategory> categories;
    for (const SharedFile& file : std::views::reverse(files))
        if (const std::optional<double> number = numberOf(file.categoryId());
            number && !categories.contains(*number))
            categories.emplace(*number, file.category());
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

FileShareReader::Recorded FileShareReader::record(const Answer& answer)
{
    // Finding a long list's files by their ids takes a good part of a millisecond, so it is done once.
    Comparison compared{.before = filesById(context().stores.dati_fileshare), .now = filesById(answer.data)};
    const Recording recording = answer.data["records"].isArray() ? updateMarks(compared) : Recording::None;
    return {.recording = recording,
            .keep = [this, answer, compared = std::move(compared)] { keepCompared(answer, compared); }};
}

void FileShareReader::keepCompared(const Answer& answer, const Comparison& compared)
{
    // At a user's first read the copies on the device are those of whoever wrote the cache. They go before
    // the cache is replaced, because nothing else tells their age.
    deleteStaleCopies(compared.before.isEmpty() ? filesById(cached().value_or(QJsonObject()))
                                                : compared.before,
                      compared.now);
    Reader::keep(answer);
}

void FileShareReader::deleteStaleCopies(const FilesById& before, const FilesById& now) const
{
    for (auto file = now.cbegin(); file != now.cend(); ++file)
        if (const auto old = before.find(file.key());
            old != before.end() && old->changeDate() != file->changeDate())
            context().documents.remove(old->localName());
}

bool FileShareReader::isRecorded(const Answer& cached)
{
    const std::optional<new_files::ListedFiles>& held = listed();
    return !held || new_files::listedFiles(cached.data) == *held;
}

FileShareReader::Recording FileShareReader::updateMarks(const Comparison& compared)
{
    const FilesById& now = compared.now;
    new_files::ListedFiles listedNow;
    listedNow.reserve(now.size());
    for (const SharedFile& file : now)
        new_files::addListed(listedNow, file);
    const std::optional<new_files::ListedFiles>& held = listed();
    const new_files::ListedFiles before = listedBefore(compared.before);

    const auto isNew = [&before](const QString& id, const SharedFile& file) {
        const auto old = before.find(id);
        return old == before.end() || *old != file.changeDate();
    };
    const double level = context().dati_login.level();
    // The mark of a withdrawn file would be counted for ever once its category has gone too.
    std::vector<QString> withdrawn;
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        if (!listedNow.contains(file.key()))
            withdrawn.push_back(file.key());
    std::vector<new_files::Mark> marked;
    for (auto file = now.cbegin(); file != now.cend(); ++file)
        if (const std::optional<QString> id = new_files::markedForm(file.key());
            id && isNew(*id, *file) && file->isSharedExperience() && file->isWithin(level))
            marked.push_back({*id, file->categoryId()});
    // Most new lists change neither a mark nor a file, and a write to the database takes a good part of a
    // frame.
    const bool relisted = !held || *held != listedNow;
    if (!now.isEmpty() && withdrawn.empty() && marked.empty() && !relisted)
        return Recording::None;

    const bool written = context().database.write([&](Connection& db) {
        if (now.isEmpty())
            new_files::clearAll(db);
        for (const QString& id : withdrawn)
            new_files::remove(db, id);
        new_files::add(db, marked);
        if (relisted)
            new_files::relist(db, held, listedNow);
    });
    if (!written)
        return Recording::Failed;
    listed_ = std::optional(std::move(listedNow));
    return Recording::Written;
}

new_files::ListedFiles FileShareReader::listedBefore(const FilesById& inStore)
{
    // With no list in the store, after a logout or at a start without a cache, every file is new to the user.
    if (!context().stores.dati_fileshare.value("records").isArray())
        return {};
    // Otherwise what the marks were found against is what the database lists, which is the list in the store
    // unless the copy of the last one never reached the disk.
    if (const std::optional<new_files::ListedFiles>& held = listed())
        return *held;
    new_files::ListedFiles files;
    for (const SharedFile& file : inStore)
        new_files::addListed(files, file);
    return files;
}

const std::optional<new_files::ListedFiles>& FileShareReader::listed()
{
    if (!listed_) {
        Connection db = context().database.open();
        listed_ = new_files::listed(db);
    }
    return *listed_;
}

} // namespace kob
