/*
 * Reads whole files into memory and replaces them in one step, turning a failure into an exception
 * that carries the path and Qt's reason.
 */
#include "server/disk.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace kob::server {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path + ": " + file.errorString()).toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Permissions are narrowed while the file is still empty. A failed step skips `commit`, which
    // leaves an older file as it was.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
}

} // namespace kob::server
