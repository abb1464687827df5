/*
 * Checks when a certificate file given by the user is enough to accept a server's chain for a
 * host. Certificates are made in a temporary folder, read back as chains and put into tables of
 * cases, which one helper runs through `extraAuthorityVouchesFor`. The tables vary one thing at a
 * time: the chain, the trusted file or the host. Together they show that a trusted certificate may
 * end a chain early, but that names, dates and the right to sign still count.
 */
#include "platform/extra_authority.h"
#include "server/certificate.h"
#include "server/disk.h"
#include "support/values.h"

#include <QTemporaryDir>

#include <span>

namespace kob::test {
namespace {

using server::Certificate;
using server::Issuer;
using server::Validity;

/// The chain that a server made with `certificate` presents: its own certificate, then any intermediate.
QList<QSslCertificate> chainOf(const Certificate& certificate)
{
    // Keeps the order of the file, with the server's own certificate first. A file that cannot be
    // read gives an empty list, which the tests that index the chain rule out first.
    return QSslCertificate::fromPath(certificate.path);
}

/// A PEM file at `path` that holds these certificates.
QString kept(const QString& path, const QList<QSslCertificate>& certificates)
{
    QByteArray pem;
    for (const QSslCertificate& certificate : certificates)
        pem += certificate.toPem();
    server::writeFile(path, pem);
    return path;
}

// One row of a table: the chain and host as a connection would give them, the trusted file and the
// verdict expected.
struct Case {
    const char* what;
    QList<QSslCertificate> chain;
    /// The file given with --ca.
    QString trusted;
    QString host;
    bool vouched;
};

// EXPECT lets the remaining rows run after a failure, and `what` tells which row it was.
void expectVerdicts(std::span<const Case> cases)
{
    for (const Case& each : cases)
        EXPECT_EQ(extraAuthorityVouchesFor(each.chain, each.trusted, each.host), each.vouched) << each.what;
}

TEST(ExtraAuthority, VouchesOnlyForAChainThatLeadsToItAndNamesTheHost)
{
    const QTemporaryDir folder;
    const Certificate signedOne = Certificate::keptIn(folder.filePath("signed"), Issuer::Authority);
    const Certificate selfSigned = Certificate::keptIn(folder.filePath("self"), Issuer::Itself);
    // Made in the same way as `signedOne` but in a folder of its own, so it has a different
    // authority.
    const Certificate stranger = Certificate::keptIn(folder.filePath("stranger"), Issuer::Authority);

    const Case cases[] = {
        {"signed by the authority", chainOf(signedOne), signedOne.trustPath, "127.0.0.1", true},
        {"by its other name", chainOf(signedOne), signedOne.trustPath, "localhost", true},
        {"a certificate trusted as itself", chainOf(selfSigned), selfSigned.trustPath, "localhost", true},
        {"another host", chainOf(signedOne), signedOne.trustPath, "example.org", false},
        {"another address", chainOf(signedOne), signedOne.trustPath, "127.0.0.2", false},
        {"no host", chainOf(signedOne), signedOne.trustPath, "", false},
        {"another authority", chainOf(signedOne), stranger.trustPath, "127.0.0.1", false},
        {"a self-signed certificate against an authority", chainOf(selfSigned), signedOne.trustPath,
         "127.0.0.1", false},
        {"no chain", {}, signedOne.trustPath, "127.0.0.1", false},
        {"no authority", chainOf(signedOne), "", "127.0.0.1", false},
        {"an authority that is no file", chainOf(signedOne), folder.filePath("missing.pem"), "127.0.0.1",
         false},
    };
    expectVerdicts(cases);
}

TEST(ExtraAuthority, AnyCertificateOfTheFileMayEndAChainButNothingElseIsLeftUnchecked)
{
    // A root that nobody trusts signs an intermediate authority, which signs the server.
    const QTemporaryDir folder;
    const Certificate server = Certificate::keptIn(folder.filePath("server"), Issuer::Intermediate);
    const Certificate stranger = Certificate::keptIn(folder.filePath("stranger"), Issuer::Intermediate);
    const Certificate expired =
        Certificate::keptIn(folder.filePath("expired"), Issuer::Intermediate, Validity::Expired);
    const QList<QSslCertificate> presented = chainOf(server);
    // The server's certificate and the intermediate. The root is not presented, so it can come
    // only from the trusted file. The check also guards the access to the first element.
    ASSERT_EQ(presented.size(), 2);
    const QSslCertificate& own = presented.first();
    const QSslCertificate root = QSslCertificate::fromPath(server.trustPath).value(0);
    const QString ownAlone = kept(folder.filePath("own.pem"), {own});
    // The match comes second in this file. Looking at the first certificate alone would refuse the
    // chain.
    const QString strangerThenIntermediate =
        kept(folder.filePath("mixed.pem"), QSslCertificate::fromPath(stranger.trustPath) +
                                               QSslCertificate::fromPath(server.intermediatePath));

    // The trusted certificate may be at any place in the chain, even the server's own. Without the
    // intermediate nothing links the server to the root, so trusting the root does not help. The
    // expired certificate is refused even when the trusted file holds that very certificate, and
    // trusting the server's own one does not lift the check of the host.
    const Case cases[] = {
        {"the root", presented, server.trustPath, "127.0.0.1", true},
        {"the intermediate", presented, server.intermediatePath, "127.0.0.1", true},
        {"the server's own certificate", presented, ownAlone, "localhost", true},
        {"the intermediate after a stranger", presented, strangerThenIntermediate, "127.0.0.1", true},
        {"a chain that repeats the root", presented + QList{root}, server.intermediatePath, "127.0.0.1",
         true},
        {"the root, without the intermediate on the way", {own}, server.trustPath, "127.0.0.1", false},
        {"the intermediate, for another host", presented, server.intermediatePath, "example.org", false},
        {"the server's own certificate, for another host", presented, ownAlone, "example.org", false},
        {"another root", presented, stranger.trustPath, "127.0.0.1", false},
        {"another intermediate", presented, stranger.intermediatePath, "127.0.0.1", false},
        {"an expired certificate, by its root", chainOf(expired), expired.trustPath, "127.0.0.1", false},
        {"an expired certificate, by its intermediate", chainOf(expired), expired.intermediatePath,
         "127.0.0.1", false},
        {"an expired certificate, as itself", chainOf(expired),
         kept(folder.filePath("expired.pem"), {chainOf(expired).first()}), "127.0.0.1", false},
    };
    expectVerdicts(cases);
}

TEST(ExtraAuthority, ACertificateThatSignsAnotherMustSayThatItIsAnAuthority)
{
    // The intermediate has a key usage that lets it sign, and no basicConstraints that make it an authority.
    const QTemporaryDir folder;
    const Certificate server = Certificate::keptIn(folder.filePath("server"), Issuer::UnmarkedIntermediate);
    const QList<QSslCertificate> presented = chainOf(server);
    ASSERT_EQ(presented.size(), 2);
    const QString ownAlone = kept(folder.filePath("own.pem"), {presented.first()});

    // The chain fails wherever it has to pass through the intermediate, whether it ends there or
    // at the root. It holds when the server's own certificate is trusted, because then nothing
    // that the intermediate signed has to be believed. With both in the file, the own certificate
    // is enough.
    const Case cases[] = {
        {"the intermediate", presented, server.intermediatePath, "127.0.0.1", false},
        {"the intermediate, beside the server's own certificate", presented,
         kept(folder.filePath("both.pem"), presented), "127.0.0.1", true},
        {"the root", presented, server.trustPath, "127.0.0.1", false},
        {"the server's own certificate", presented, ownAlone, "127.0.0.1", true},
    };
    expectVerdicts(cases);
}

} // namespace
} // namespace kob::test
