/*
 * Reads lists and files from the data folder, or from the samples where it has no copy, and writes
 * to the data folder alone. Lists are parsed on first use and then kept in memory, while files are
 * read anew each time. There is no lock, so callers have to take turns.
 */
#include "server/store.h"

#include "server/disk.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <array>
#include <stdexcept>

namespace kob::server {

namespace {

QString fileNameOf(List list)
{
    // In the order of the enumerators.
    constexpr std::array kNames{"users", "sites", "catalogue", "inspections", "meetings", "files", "books"};
    // A new enumerator needs its name at the same position.
    return QString("/lists/%1.json").arg(kNames.at(static_cast<size_t>(list)));
}

QJsonObject readObject(const QString& path)
{
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    if (!document.isObject())
        throw std::runtime_error(path.toStdString() + " does not hold a JSON object");
    return document.object();
}

bool staysInside(const QString& path)
{
    // Only a whole segment counts: `/a/../b` is refused, `/a..b` is not.
    return path.startsWith('/') && !path.contains(QChar::Null) && !path.split('/').contains("..");
}

} // namespace

Store::Store(QString dataFolder, QString sampleFolder)
    : dataFolder_(std::move(dataFolder)), sampleFolder_(std::move(sampleFolder))
{}

QJsonObject Store::list(List list)
{
    if (!loaded_.contains(list))
        loaded_.emplace(list, readObject(locate(fileNameOf(list))));
    return loaded_.at(list);
}

void Store::setList(List list, const QJsonObject& content)
{
    // Written first: if that throws, the list in memory still matches the old one.
    writeFile(dataFolder_ + fileNameOf(list), QJsonDocument(content).toJson());
    loaded_[list] = content;
}

std::optional<QByteArray> Store::file(const QString& path) const
{
    if (!staysInside(path))
        return std::nullopt;
    const QString location = locate("/www" + path);
    // A folder counts as no file.
    return QFileInfo(location).isFile() ? std::optional(readFile(location)) : std::nullopt;
}

void Store::putFile(const QString& path, const QByteArray& bytes)
{
    if (!staysInside(path))
        throw std::runtime_error(path.toStdString() + " is not a path that can be served");
    writeFile(dataFolder_ + "/www" + path, bytes);
}

QString Store::locate(const QString& name) const
{
    // Looked up at each call, so a first write hides the sample from then on.
    return (QFileInfo::exists(dataFolder_ + name) ? dataFolder_ : sampleFolder_) + name;
}

} // namespace kob::server
