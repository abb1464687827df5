#include "server/certificate.h"

#include "server/disk.h"

#include <QDir>
#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace kob::server {

namespace {

constexpr std::chrono::seconds kBackdating = std::chrono::days(1);
constexpr std::chrono::seconds kLifetime = std::chrono::years(10);

struct Extension {
    int id;
    const char* value;
};

constexpr std::array kExtensions{
    Extension{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
    Extension{NID_basic_constraints, "critical,CA:FALSE"},
    Extension{NID_ext_key_usage, "serverAuth"},
};

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot make the certificate");
}

Owned<X509> selfSigned(EVP_PKEY* key)
{
    Owned<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    require(x509 && X509_set_version(x509, X509_VERSION_3) && X509_set_pubkey(x509, key));
    require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), QRandomGenerator::system()->generate64()));
    require(X509_gmtime_adj(X509_getm_notBefore(x509), -kBackdating.count()));
    require(X509_gmtime_adj(X509_getm_notAfter(x509), kLifetime.count()));

    X509_NAME* name = X509_get_subject_name(x509);
    const auto* commonName = reinterpret_cast<const unsigned char*>("K.O.B. stand-in server");
    require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0));
    require(X509_set_issuer_name(x509, name));

    for (const auto& [id, value] : kExtensions) {
        const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value),
                                              X509_EXTENSION_free);
        require(extension && X509_add_ext(x509, extension.get(), -1));
    }
    require(X509_sign(x509, key, EVP_sha256()));
    return certificate;
}

void writePem(const QString& path, const std::function<int(BIO*)>& encode)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    require(memory && encode(memory.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    writeFile(path, QByteArray(text, size));
}

} // namespace

Certificate Certificate::keptIn(const QString& folder)
{
    const QDir directory(folder);
    Certificate files{.path = directory.absoluteFilePath("certificate.pem"),
                      .keyPath = directory.absoluteFilePath("key.pem")};
    if (QFile::exists(files.path) && QFile::exists(files.keyPath))
        return files;

    // An elliptic-curve key is made in a millisecond, so every test can afford its own.
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr);
    const Owned<X509> certificate = selfSigned(key.get());
    writePem(files.keyPath, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(files.path, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

} // namespace kob::server
