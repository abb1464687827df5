#pragma once

#include <QString>

namespace kob::server {

/// Who signs a server's certificate.
enum class Issuer {
    /// The certificate itself.
    Itself,
    /// An authority of its own, made with it, that signs nothing else.
    Authority,
};

/// A certificate for the loopback address and its private key, as PEM files.
struct Certificate {
    QString path;
    QString keyPath;
    /// The certificate that a client has to trust: this one, or its authority's.
    QString trustPath;

    /// The files kept in `folder`, made on first use. Throws std::runtime_error on failure.
    [[nodiscard]] static Certificate keptIn(const QString& folder, Issuer issuer = Issuer::Itself);
};

} // namespace kob::server
