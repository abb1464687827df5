#pragma once

#include <QString>

namespace kob::server {

/// Who signs a server's certificate.
enum class Issuer {
    /// The certificate itself.
    Itself,
    /// An authority of its own, made with it, that signs nothing else.
    Authority,
    /// An intermediate authority, signed by a root authority of its own, as an operator's servers are: the
    /// server presents its own certificate and the intermediate's, and the client has to trust the root.
    Intermediate,
    /// As `Intermediate`, but the intermediate's certificate does not say that it is an authority: it has no
    /// basicConstraints, only a key usage that lets it sign certificates. No client may take it as one.
    UnmarkedIntermediate,
};

/// Whether the server's certificate is in date. Authorities always are.
enum class Validity {
    Current,
    /// Ended half a day before it was made.
    Expired,
};

/// A certificate for the loopback address and its private key, as PEM files.
struct Certificate {
    /// The chain that the server presents: its own certificate, then the intermediate authority's if any.
    QString path;
    QString keyPath;
    /// The certificate that a client has to trust: this one, or its root authority's.
    QString trustPath;
    /// The intermediate authority's certificate alone; empty without one.
    QString intermediatePath;

    /// The files kept in `folder`, made on first use. Throws std::runtime_error on failure.
    [[nodiscard]] static Certificate keptIn(const QString& folder, Issuer issuer = Issuer::Itself,
                                            Validity validity = Validity::Current);
};

} // namespace kob::server
