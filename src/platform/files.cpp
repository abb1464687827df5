#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace kob {
namespace {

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

QSet<QString> fileNamesIn(const QString& folder)
{
    QSet<QString> names;
    DIR* const entries = ::opendir(QFile::encodeName(folder));
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries))
        // A file system that does not tell the kind of an entry leaves it to be looked at.
        if (entry->d_type != DT_DIR && (entry->d_type != DT_UNKNOWN ||
                                        !QFileInfo(folder + '/' + QFile::decodeName(entry->d_name)).isDir()))
            names.insert(QFile::decodeName(entry->d_name));
    ::closedir(entries);
    return names;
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

AtomicFile::AtomicFile(QString path, const QString& scratchFolder, AfterPowerCut afterPowerCut)
    : path_(std::move(path)),
      afterPowerCut_(afterPowerCut),
      draft_(scratchFolder + '/' + kDraftTemplate),
      sound_(draft_.open())
{}

void AtomicFile::write(const QByteArray& bytes)
{
    sound_ = sound_ && draft_.write(bytes) == bytes.size();
    synced_ = false;
}

void AtomicFile::startWriteBack()
{
    sound_ = sound_ && draft_.flush();
#ifdef Q_OS_LINUX
    // Only a hint: `sync` is what makes the bytes durable.
    if (sound_)
        ::sync_file_range(draft_.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void AtomicFile::sync()
{
    sound_ = sound_ && draft_.flush() && ::fsync(draft_.handle()) == 0;
    synced_ = sound_;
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
