#include "platform/extra_authority.h"

#include <QFile>

#include <openssl/x509v3.h>

#include <memory>

namespace kob {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
using Chain = STACK_OF(X509);

/// Null if one of the certificates cannot be read.
Owned<Chain> toChain(const QList<QSslCertificate>& certificates)
{
    Owned<Chain> chain(sk_X509_new_null(), [](Chain* all) { sk_X509_pop_free(all, X509_free); });
    for (const QSslCertificate& certificate : certificates) {
        const QByteArray der = certificate.toDer();
        const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
        X509* parsed = d2i_X509(nullptr, &bytes, der.size());
        if (!parsed || !sk_X509_push(chain.get(), parsed))
            return {nullptr, chain.get_deleter()};
    }
    return chain;
}

bool expectHost(X509_VERIFY_PARAM* checks, const QByteArray& host)
{
    return !host.isEmpty() && (X509_VERIFY_PARAM_set1_ip_asc(checks, host.constData()) ||
                               X509_VERIFY_PARAM_set1_host(checks, host.constData(), 0));
}

/// An operator may hand out its intermediate authority, or the server's own certificate, rather than a root
/// that signs itself. Everything else is checked as before: the signatures up to that certificate, that each
/// certificate on the way may sign the next, the dates and the host.
bool letAnyTrustedCertificateEndTheChain(X509_VERIFY_PARAM* checks)
{
    return X509_VERIFY_PARAM_set_flags(checks, X509_V_FLAG_PARTIAL_CHAIN) == 1;
}

bool isAuthority(X509* certificate)
{
    const uint32_t flags = X509_get_extension_flags(certificate);
    const bool saysSo = (flags & EXFLAG_BCONS) != 0 && (flags & EXFLAG_CA) != 0;
    const bool maySign =
        (flags & EXFLAG_KUSAGE) == 0 || (X509_get_key_usage(certificate) & KU_KEY_CERT_SIGN) != 0;
    return saysSo && maySign;
}

/// RFC 5280 lets only an authority sign certificates: its basicConstraints say so, and its key usage, where
/// it gives one, allows it. OpenSSL asks that of every certificate on the way, but not of the trusted one
/// that ends the chain, which may be an intermediate handed out alone. A trusted certificate that is the
/// server's own signs nothing, whatever the chain holds beyond it.
bool eachSignerIsAnAuthority(X509_STORE_CTX* check, X509_STORE* trusted)
{
    const Chain* verified = X509_STORE_CTX_get0_chain(check);
    const Owned<Chain> anchors(X509_STORE_get1_all_certs(trusted),
                               [](Chain* all) { sk_X509_pop_free(all, X509_free); });
    if (!verified || !anchors)
        return false;
    const auto isTrusted = [&](X509* certificate) {
        for (int i = 0; i < sk_X509_num(anchors.get()); ++i)
            if (X509_cmp(sk_X509_value(anchors.get(), i), certificate) == 0)
                return true;
        return false;
    };
    for (int i = 0; i < sk_X509_num(verified); ++i) {
        X509* certificate = sk_X509_value(verified, i);
        if (i > 0 && !isAuthority(certificate))
            return false;
        if (isTrusted(certificate))
            return true;
    }
    return false;
}

} // namespace

bool extraAuthorityVouchesFor(const QList<QSslCertificate>& chain, const QString& authorityFile,
                              const QString& host)
{
    if (authorityFile.isEmpty() || chain.isEmpty())
        return false;
    const Owned<Chain> presented = toChain(chain);
    const Owned<X509_STORE> trusted(X509_STORE_new(), X509_STORE_free);
    const Owned<X509_STORE_CTX> check(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    return presented && trusted && check &&
           X509_STORE_load_file(trusted.get(), QFile::encodeName(authorityFile).constData()) &&
           X509_STORE_CTX_init(check.get(), trusted.get(), sk_X509_value(presented.get(), 0),
                               presented.get()) &&
           X509_STORE_CTX_set_default(check.get(), "ssl_server") &&
           expectHost(X509_STORE_CTX_get0_param(check.get()), host.toUtf8()) &&
           letAnyTrustedCertificateEndTheChain(X509_STORE_CTX_get0_param(check.get())) &&
           X509_verify_cert(check.get()) == 1 && eachSignerIsAnAuthority(check.get(), trusted.get());
}

} // namespace kob
