#pragma once

#include <QByteArray>
#include <QString>

namespace kob::server {

/// Throws std::runtime_error when the file cannot be read.
[[nodiscard]] QByteArray readFile(const QString& path);

/// Writes all or nothing, readable by the owner alone, and makes the folders on the way.
/// Throws std::runtime_error on failure.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace kob::server
