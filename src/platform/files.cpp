#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>

namespace kob {
namespace {

/// The six letters stand for a random part.
constexpr auto kDraftPrefix = "draft-";
constexpr auto kDraftTemplate = "draft-XXXXXX";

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
    // The move has happened all the same; only a power cut may undo it.
    std::ignore = syncFolderOf(to);
    return true;
}

bool syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

std::optional<qint64> freeRoomOn(const QString& folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return std::nullopt;
    return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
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

bool AtomicFile::flush()
{
    sound_ = isOpen() && draft_.flush();
    return sound_;
}

bool AtomicFile::sync()
{
    // The data and the length, which is all that a new file needs to be read back whole.
    sound_ = isOpen() && draft_.flush() && ::fdatasync(draft_.handle()) == 0;
    synced_ = sound_;
    return sound_;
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
