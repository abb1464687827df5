/*
 * Makes a server certificate with its key, and the authorities above it, as PEM files in a folder.
 * Certificate::keptIn builds the chain from the top down, and a Signer passes from each
 * certificate to the one it signs next. If the files that the chosen issuer calls for are all
 * there, they are reused and nothing is made. A failing OpenSSL call ends in an exception through
 * `require`.
 */
#include "server/certificate.h"

#include "server/disk.h"

#include <QDir>
#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <array>
#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>

namespace kob::server {

namespace {

// Certificates start a day in the past, so a clock that is somewhat behind still accepts them. It
// also leaves room for one that has already expired, see certificateFor.
constexpr std::chrono::seconds kBackdating = std::chrono::days(1);
constexpr std::chrono::seconds kLifetime = std::chrono::years(10);

// An extension by its OpenSSL number, with the value in the syntax of OpenSSL's configuration
// files.
struct Extension {
    int id;
    const char* value;
};

// Clients compare the host with the alternative names, so a server reached under another address
// needs an entry here.
constexpr std::array kServerExtensions{
    Extension{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
    Extension{NID_basic_constraints, "critical,CA:FALSE"},
    Extension{NID_ext_key_usage, "serverAuth"},
};

/// Of the authority that signs the server's certificate.
constexpr std::array kAuthorityExtensions{
    Extension{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
    Extension{NID_key_usage, "critical,keyCertSign,cRLSign"},
    Extension{NID_subject_key_identifier, "hash"},
};

/// Of an intermediate authority that does not say that it is one.
constexpr std::array kUnmarkedAuthorityExtensions{
    Extension{NID_key_usage, "critical,keyCertSign,cRLSign"},
    Extension{NID_subject_key_identifier, "hash"},
};

/// Of the root authority that signs an intermediate one.
constexpr std::array kRootExtensions{
    Extension{NID_basic_constraints, "critical,CA:TRUE,pathlen:1"},
    Extension{NID_key_usage, "critical,keyCertSign,cRLSign"},
    Extension{NID_subject_key_identifier, "hash"},
};

// The deleter is a plain function pointer, so it must be given at construction, even for a null
// pointer.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot make the certificate");
}

// Borrowed pointers: whoever fills this in keeps the certificate and key alive while it is in use.
// Both are null for a certificate that signs itself.
struct Signer {
    X509* certificate;
    EVP_PKEY* key;
};

/// Signed by `signer`, or by itself when the signer's certificate is null.
Owned<X509> certificateFor(EVP_PKEY* key, const char* commonName, std::span<const Extension> extensions,
                           Signer signer, Validity validity = Validity::Current)
{
    Owned<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    require(x509 && X509_set_version(x509, X509_VERSION_3) && X509_set_pubkey(x509, key));
    // The names are the same on every run, so a random serial number tells apart certificates made
    // at different times.
    require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), QRandomGenerator::system()->generate64()));
    // An expired certificate was valid from 24 to 12 hours ago, so its end still lies after its
    // start.
    const std::chrono::seconds end = validity == Validity::Current ? kLifetime : -kBackdating / 2;
    require(X509_gmtime_adj(X509_getm_notBefore(x509), -kBackdating.count()));
    require(X509_gmtime_adj(X509_getm_notAfter(x509), end.count()));

    X509_NAME* name = X509_get_subject_name(x509);
    // The first -1 lets OpenSSL measure the text, the second appends the entry.
    require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0));
    // For a certificate that signs itself the issuer's name is read from the subject set just
    // above, so the subject must come first.
    X509* issuer = signer.certificate ? signer.certificate : x509;
    require(X509_set_issuer_name(x509, X509_get_subject_name(issuer)));

    X509V3_CTX context;
    // Gives the extensions access to both certificates. "hash" is computed from the subject's
    // public key, which is why the key was set at the start.
    X509V3_set_ctx(&context, issuer, x509, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value),
                                              X509_EXTENSION_free);
        // OpenSSL adds a copy, so the extension is still freed here.
        require(extension && X509_add_ext(x509, extension.get(), -1));
    }
    // Points to the signer's key through the signer's subject key identifier. "always" makes this
    // fail if the signer has none, so each list for an authority must keep that entry.
    if (signer.certificate) {
        const Owned<X509_EXTENSION> extension(
            X509V3_EXT_conf_nid(nullptr, &context, NID_authority_key_identifier, "keyid:always"),
            X509_EXTENSION_free);
        require(extension && X509_add_ext(x509, extension.get(), -1));
    }
    // The signature covers everything set above, so it has to come last.
    require(X509_sign(x509, signer.key ? signer.key : key, EVP_sha256()));
    return certificate;
}

Owned<EVP_PKEY> newKey()
{
    // An elliptic-curve key is made in a millisecond, so every test can afford its own.
    Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr);
    return key;
}

// Encodes into memory first, so that a failed encoding never reaches the file. The text belongs to
// the BIO, and QByteArray copies it before the BIO is freed.
void writePem(const QString& path, const std::function<int(BIO*)>& encode)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    require(memory && encode(memory.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    writeFile(path, QByteArray(text, size));
}

} // namespace

Certificate Certificate::keptIn(const QString& folder, Issuer issuer, Validity validity)
{
    const QDir directory(folder);
    Certificate files{.path = directory.absoluteFilePath("certificate.pem"),
                      .keyPath = directory.absoluteFilePath("key.pem")};
    // What a client has to trust: the root authority, or the server's certificate itself when it
    // has no other issuer.
    files.trustPath = issuer == Issuer::Itself ? files.path : directory.absoluteFilePath("authority.pem");
    const bool hasIntermediate = issuer == Issuer::Intermediate || issuer == Issuer::UnmarkedIntermediate;
    if (hasIntermediate)
        files.intermediatePath = directory.absoluteFilePath("intermediate.pem");
    // Only the presence of the files counts, not their dates or who signed them. Use a separate
    // folder for each combination of issuer and validity.
    if (QFile::exists(files.path) && QFile::exists(files.keyPath) && QFile::exists(files.trustPath) &&
        (files.intermediatePath.isEmpty() || QFile::exists(files.intermediatePath)))
        return files;

    const Owned<EVP_PKEY> key = newKey();
    const Owned<EVP_PKEY> rootKey = newKey();
    const Owned<EVP_PKEY> intermediateKey = newKey();
    Owned<X509> root(nullptr, X509_free);
    Owned<X509> intermediate(nullptr, X509_free);
    Signer signer{nullptr, nullptr};
    if (issuer != Issuer::Itself) {
        // The path length is the number of authorities allowed below. It is 0 when the root signs
        // the server directly, and 1 when an intermediate stands between them.
        const std::span<const Extension> extensions =
            issuer == Issuer::Authority ? std::span(kAuthorityExtensions) : std::span(kRootExtensions);
        root = certificateFor(rootKey.get(), "K.O.B. stand-in authority", extensions, signer);
        signer = {root.get(), rootKey.get()};
    }
    if (hasIntermediate) {
        const std::span<const Extension> extensions =
            issuer == Issuer::Intermediate ? std::span<const Extension>(kAuthorityExtensions)
                                           : std::span<const Extension>(kUnmarkedAuthorityExtensions);
        intermediate = certificateFor(intermediateKey.get(), "K.O.B. stand-in intermediate authority",
                                      extensions, signer);
        // From here on the intermediate signs, so the server's certificate leads to the root only
        // through it.
        signer = {intermediate.get(), intermediateKey.get()};
    }
    // `validity` applies to the server's certificate alone. The authorities stay current, so an
    // expired chain fails for that one reason.
    const Owned<X509> certificate =
        certificateFor(key.get(), "K.O.B. stand-in server", kServerExtensions, signer, validity);
    // No cipher is given, so the key is written unencrypted and can be read without a password.
    writePem(files.keyPath, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    // The server's certificate comes first and its issuer after it, the order in which TLS
    // presents a chain. The root is left out, since a client must already have it.
    writePem(files.path, [&](BIO* out) {
        return PEM_write_bio_X509(out, certificate.get()) &&
               (!intermediate || PEM_write_bio_X509(out, intermediate.get()));
    });
    if (intermediate)
        writePem(files.intermediatePath,
                 [&](BIO* out) { return PEM_write_bio_X509(out, intermediate.get()); });
    // Without a root, trustPath is the server's certificate, written above. The trusted file is
    // the last one in either case, so a first run that is cut short leaves it missing, and the
    // next call makes the whole set again.
    if (root)
        writePem(files.trustPath, [&](BIO* out) { return PEM_write_bio_X509(out, root.get()); });
    return files;
}

} // namespace kob::server
