#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>

#include <fcntl.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <linux/aio_abi.h>
#include <sys/syscall.h>
#endif

#include <array>
#include <cstdio>

namespace kob {
namespace {

/// Syncs in the background at one time; one more is done at once.
constexpr int kMostSyncsAtOnce = 32;

/// The six letters stand for a random part.
constexpr auto kDraftPrefix = "draft-";
constexpr auto kDraftTemplate = "draft-XXXXXX";

/// A rename survives a power cut only once its folder is on the disk.
void syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool rename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

} // namespace

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(std::move(bytes)) : std::nullopt;
}

bool makePrivateFolder(const QString& path)
{
    return QDir().mkpath(path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool moveFile(const QString& from, const QString& to)
{
    if (!rename(from, to))
        return false;
    syncFolderOf(to);
    return true;
}

QString resourceFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kob");
}

void removeDrafts(const QString& scratchFolder)
{
    const QDir folder(scratchFolder, QString(kDraftPrefix) + "??????", QDir::NoSort,
                      QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : folder.entryInfoList())
        if (!file.isSymLink())
            QFile::remove(file.filePath());
}

BackgroundSyncs::BackgroundSyncs(Mode mode) : mode_(mode) {}

BackgroundSyncs::~BackgroundSyncs()
{
#ifdef Q_OS_LINUX
    if (system_ != 0)
        ::syscall(SYS_io_destroy, system_);
#endif
    for (const auto& [ticket, folder] : folders_)
        ::close(folder);
}

BackgroundSyncs::Ticket BackgroundSyncs::syncContent(int handle)
{
    return start(handle, true, -1);
}

BackgroundSyncs::Ticket BackgroundSyncs::syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return start(folder, false, folder);
}

BackgroundSyncs::Ticket BackgroundSyncs::start(int handle, bool ofContent, int ownedHandle)
{
    const Ticket ticket = ++lastTicket_;
    if (handle < 0) {
        outcomes_[ticket] = false;
        return ticket;
    }
#ifdef Q_OS_LINUX
    // Made at the first sync, since letting go of it takes the system a while.
    if (mode_ == Mode::InTheBackground && system_ == 0 &&
        ::syscall(SYS_io_setup, kMostSyncsAtOnce, &system_) != 0)
        system_ = 0;
    iocb request{};
    request.aio_data = ticket;
    request.aio_fildes = static_cast<std::uint32_t>(handle);
    request.aio_lio_opcode = ofContent ? IOCB_CMD_FDSYNC : IOCB_CMD_FSYNC;
    iocb* requests[] = {&request};
    if (system_ != 0 && ::syscall(SYS_io_submit, system_, 1, requests) == 1) {
        if (ownedHandle >= 0)
            folders_[ticket] = ownedHandle;
        return ticket;
    }
#endif
    outcomes_[ticket] = (ofContent ? ::fdatasync(handle) : ::fsync(handle)) == 0;
    if (ownedHandle >= 0)
        ::close(ownedHandle);
    return ticket;
}

std::optional<bool> BackgroundSyncs::outcome(Ticket ticket)
{
    collect();
    const auto ended = outcomes_.find(ticket);
    if (ended == outcomes_.end())
        return std::nullopt;
    const bool succeeded = ended->second;
    outcomes_.erase(ended);
    return succeeded;
}

void BackgroundSyncs::collect()
{
#ifdef Q_OS_LINUX
    std::array<io_event, kMostSyncsAtOnce> ended{};
    timespec noWait{};
    const long count =
        system_ != 0 ? ::syscall(SYS_io_getevents, system_, 0, ended.size(), ended.data(), &noWait) : 0;
    for (long i = 0; i < count; ++i) {
        const Ticket ticket = ended[i].data;
        outcomes_[ticket] = ended[i].res == 0;
        if (const auto folder = folders_.find(ticket); folder != folders_.end()) {
            ::close(folder->second);
            folders_.erase(folder);
        }
    }
#endif
}

AtomicFile::AtomicFile(QString path, const QString& scratchFolder, AfterPowerCut afterPowerCut)
    : path_(std::move(path)), afterPowerCut_(afterPowerCut), draft_(scratchFolder + '/' + kDraftTemplate)
{}

bool AtomicFile::isOpen()
{
    // At the first use, rather than when made: a download is made long before its first bytes come, and
    // making a file may take a good part of a frame on a busy disk.
    if (sound_ && !draft_.isOpen())
        sound_ = draft_.open();
    return sound_;
}

void AtomicFile::write(const QByteArray& bytes)
{
    sound_ = isOpen() && draft_.write(bytes) == bytes.size();
    synced_ = false;
}

void AtomicFile::startWriteBack()
{
    sound_ = isOpen() && draft_.flush();
#ifdef Q_OS_LINUX
    // Only a hint: `sync` is what makes the bytes durable.
    if (sound_)
        ::sync_file_range(draft_.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void AtomicFile::sync()
{
    sound_ = isOpen() && draft_.flush() && ::fsync(draft_.handle()) == 0;
    synced_ = sound_;
}

void AtomicFile::startSync(BackgroundSyncs& syncs)
{
    sound_ = isOpen() && draft_.flush();
    if (sound_) {
        syncs_ = &syncs;
        syncing_ = syncs.syncContent(draft_.handle());
    }
}

bool AtomicFile::isSyncing()
{
    if (syncs_)
        if (const std::optional<bool> succeeded = syncs_->outcome(syncing_)) {
            sound_ = sound_ && *succeeded;
            synced_ = sound_;
            syncs_ = nullptr;
        }
    return syncs_ != nullptr;
}

bool AtomicFile::commit()
{
    // The content is on the disk before the name, so that the name never stands for less.
    if (!synced_)
        sync();
    const bool stored = sound_ && (afterPowerCut_ == AfterPowerCut::Kept ? moveFile(draft_.fileName(), path_)
                                                                         : rename(draft_.fileName(), path_));
    draft_.setAutoRemove(!stored);
    sound_ = false;
    return stored;
}

} // namespace kob
