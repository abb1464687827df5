#include "platform/extra_authority.h"
#include "server/certificate.h"

#include <QTemporaryDir>

namespace kob::test {
namespace {

using server::Certificate;
using server::Issuer;

/// The chain that a server made with `certificate` presents: its own certificate alone.
QList<QSslCertificate> chainOf(const Certificate& certificate)
{
    return QSslCertificate::fromPath(certificate.path);
}

TEST(ExtraAuthority, VouchesOnlyForAChainThatLeadsToItAndNamesTheHost)
{
    const QTemporaryDir folder;
    const Certificate signedOne = Certificate::keptIn(folder.filePath("signed"), Issuer::Authority);
    const Certificate selfSigned = Certificate::keptIn(folder.filePath("self"), Issuer::Itself);
    const Certificate stranger = Certificate::keptIn(folder.filePath("stranger"), Issuer::Authority);

    const struct {
        const char* what;
        QList<QSslCertificate> chain;
        QString authority;
        QString host;
        bool vouched;
    } cases[] = {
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
    for (const auto& each : cases)
        EXPECT_EQ(extraAuthorityVouchesFor(each.chain, each.authority, each.host), each.vouched) << each.what;
}

} // namespace
} // namespace kob::test
