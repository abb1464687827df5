#include "extra_trust.h"

#include "platform/extra_authority.h"

namespace kob {

bool ExtraTrust::vouchesFor(const QWebEngineCertificateError& error) const
{
    // The engine names only the gravest fault, so the whole verification is made again.
    return error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid &&
           extraAuthorityVouchesFor(error.certificateChain(), certificate_,
                                    error.url().host(QUrl::FullyEncoded));
}

} // namespace kob
