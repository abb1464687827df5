#pragma once

#include "server/list.h"

#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

namespace kob::server {

/// The server's lists and files: the sample data, overlaid by whatever has been written to the data
/// folder. A write is on disk when it returns. Failures throw std::runtime_error.
class Store {
public:
    Store(QString dataFolder, QString sampleFolder);

    [[nodiscard]] QJsonObject list(List list);
    void setList(List list, const QJsonObject& content);

    /// The file served at this URL path, if any. No path leads out of the served files.
    [[nodiscard]] std::optional<QByteArray> file(const QString& path) const;
    void putFile(const QString& path, const QByteArray& bytes);

private:
    /// The data folder's copy when there is one, else the sample's.
    [[nodiscard]] QString locate(const QString& name) const;

    QString dataFolder_;
    QString sampleFolder_;
    std::map<List, QJsonObject> loaded_;
};

} // namespace kob::server
