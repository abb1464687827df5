#include "state/documents_folder.h"

#include "platform/startup_error.h"
#include "state/json.h"

#include <QDir>
#include <QDirIterator>

namespace kob {
namespace {

constexpr auto kSubfolder = "/documents";
constexpr auto kLockFile = "/lock";

} // namespace

DocumentsFolder::DocumentsFolder(const QString& dataFolder, const QByteArray& key)
    : folder_(dataFolder + kSubfolder), scratch_(dataFolder + "/scratch"), lock_(dataFolder + kLockFile)
{
    // A folder that the app did not make, such as one that holds other things too, keeps its permissions.
    if ((!QFileInfo::exists(dataFolder) || existsIn(dataFolder)) && !makePrivateFolder(dataFolder))
        throw StartupError("cannot use the data folder " + dataFolder);
    if (!makePrivateFolder(folder_))
        throw StartupError("cannot use the documents folder " + folder_);

    // Two apps on one folder would hand out the same record numbers and send every record twice.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock() && lock_.error() == QLockFile::LockFailedError)
        throw StartupError("the data folder " + dataFolder + " is in use by another process");
    // It names this process and this machine.
    QFile::setPermissions(dataFolder + kLockFile, QFile::ReadOwner | QFile::WriteOwner);

    prepareScratch();

    secrets_.emplace(key.isEmpty() ? keyFromFile(keyFile(dataFolder)) : key);
}

void DocumentsFolder::prepareScratch() const
{
    // Drafts are moved into place by name, so a folder that is a link would have them written elsewhere.
    if (const QFileInfo scratch(scratch_); scratch.isSymLink() || (scratch.exists() && !scratch.isDir()))
        throw StartupError(scratch_ + " is not a folder of the app: move it away");
    if (!QFileInfo::exists(scratch_) && !makePrivateFolder(scratch_))
        throw StartupError("cannot use the folder " + scratch_);
    // Left half written when an earlier run ended. The folder may hold files of somebody else's.
    removeDrafts(scratch_);
}

bool DocumentsFolder::existsIn(const QString& dataFolder)
{
    return QFileInfo::exists(dataFolder + kSubfolder);
}

QByteArray DocumentsFolder::keyFromFile(const QString& path) const
{
    if (const auto stored = readFile(path); stored && SecretBox::isKey(*stored))
        return *stored;
    const QByteArray key = SecretBox::newKey();
    AtomicFile file(path, scratch_);
    file.write(key);
    if (!file.commit())
        throw StartupError("cannot write the key file " + path);
    return key;
}

QString DocumentsFolder::path(const FileName& name) const
{
    return name.isEmpty() ? QString() : folder_ + '/' + name.text();
}

bool DocumentsFolder::contains(const FileName& name) const
{
    return QFileInfo::exists(path(name));
}

std::optional<QByteArray> DocumentsFolder::read(const FileName& name) const
{
    return readFile(path(name));
}

std::optional<QJsonObject> DocumentsFolder::readObject(const FileName& name) const
{
    return decodeObject(read(name).value_or(""));
}

bool DocumentsFolder::write(const FileName& name, const QByteArray& bytes) const
{
    AtomicFile file(path(name), scratch_);
    file.write(bytes);
    return file.commit();
}

std::shared_ptr<AtomicFile> DocumentsFolder::startWriting(const FileName& name,
                                                          AfterPowerCut afterPowerCut) const
{
    return std::make_shared<AtomicFile>(path(name), scratch_, afterPowerCut);
}

bool DocumentsFolder::writeProtected(const FileName& name, const QByteArray& bytes) const
{
    return write(name, secrets_->seal(bytes));
}

std::optional<QByteArray> DocumentsFolder::readProtected(const FileName& name) const
{
    return secrets_->open(read(name).value_or(""));
}

bool DocumentsFolder::rename(const FileName& from, const FileName& to) const
{
    return moveFile(path(from), path(to));
}

void DocumentsFolder::remove(const FileName& name) const
{
    if (!name.isEmpty())
        QFile::remove(path(name));
}

std::vector<FileName> DocumentsFolder::files() const
{
    // Unsorted, and each file's type taken from its entry in the folder: a look at each of hundreds of files
    // takes milliseconds.
    std::vector<FileName> names;
    for (QDirIterator file(folder_, QDir::Files | QDir::Hidden | QDir::NoSymLinks); file.hasNext();)
        names.push_back(FileName::own(file.nextFileInfo().fileName()));
    return names;
}

std::optional<qint64> DocumentsFolder::freeRoom() const
{
    return freeRoomOn(folder_);
}

} // namespace kob
