#pragma once

#include <QString>

namespace kob::server {

/// A self-signed certificate for the loopback address and its private key, as PEM files.
struct Certificate {
    QString path;
    QString keyPath;

    /// The pair kept in `folder`, made on first use. Throws std::runtime_error on failure.
    [[nodiscard]] static Certificate keptIn(const QString& folder);
};

} // namespace kob::server
