#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace kob {

/// Whether a server's chain of certificates, its own first, leads to one of the certificates in the PEM file
/// at `authorityFile`, is in date and is made out to `host`. Any certificate of the file may end the chain: a
/// root authority, an intermediate one, or the server's own certificate; one that signs another must be an
/// authority by its basicConstraints and its key usage. This is the whole verification, for
/// a server that the system's trust alone has refused.
[[nodiscard]] bool extraAuthorityVouchesFor(const QList<QSslCertificate>& chain, const QString& authorityFile,
                                            const QString& host);

} // namespace kob
