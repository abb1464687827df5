#pragma once

#include "platform/clock.h"
#include "platform/files.h"

#include <QUrl>

#include <list>

class QNetworkReply;
class QNetworkRequest;

namespace kob {

/// One file part of a multipart/form-data body. The content is streamed, never held whole.
struct FormPart {
    QString name;
    QString fileName;
    QByteArray contentType;
    /// Open for reading, and seekable.
    std::unique_ptr<QIODevice> content;
};

/// HTTP over verified TLS, and the connectivity probe.
///
/// Nothing blocks, and no callback runs before its call has returned. A transfer on which no byte moves
/// for `kStallTimeout` fails; one whose owner is gone is dropped. Redirects never leave the host.
class Network {
public:
    static constexpr auto kStallTimeout = 30s;
    static constexpr auto kProbeTimeout = 5s;

    /// The body of the answer, whatever its HTTP status; nothing after a transport error.
    using OnAnswer = std::function<void(const std::optional<QByteArray>& body)>;
    /// `estimated` is 0 or less when the server gave no size.
    using OnProgress = std::function<void(qint64 transferred, qint64 estimated)>;
    using OnOutcome = std::function<void(bool succeeded)>;

    /// `extraCertificate` is the path of a PEM file to trust beside the system's, or empty.
    Network(Clock& clock, QString extraCertificate);
    ~Network();

    /// A POST without a body.
    void post(const QUrl& url, const Owner& owner, OnAnswer onAnswer);
    void postForm(const QUrl& url, std::vector<FormPart> parts, const Owner& owner, OnAnswer onAnswer);
    /// A GET into `target`, which is committed only after a complete answer with a 2xx status.
    void download(const QUrl& url, std::shared_ptr<AtomicFile> target, const Owner& owner,
                  OnProgress onProgress, OnOutcome onOutcome);
    /// Tells whether a TCP connection to the host and port of `address` opens.
    void probe(const QUrl& address, const Owner& owner, OnOutcome onOutcome);

    /// The transfers that have not ended yet, each under a number that is never used again.
    [[nodiscard]] std::vector<quint64> underWay() const;

private:
    struct Session;
    struct Transfer;

    Session& session();
    [[nodiscard]] QNetworkRequest request(const QUrl& url);
    Transfer& begin(QObject& carrier, Duration patience, const Owner& owner, OnOutcome onEnd);
    void end(Transfer& transfer, bool succeeded);
    Transfer& follow(QNetworkReply& reply, const Owner& owner, OnOutcome onEnd);
    void deliverBody(QNetworkReply& reply, const Owner& owner, OnAnswer onAnswer);

    Clock& clock_;
    QString extraCertificate_;
    std::unique_ptr<Session> session_;
    std::list<Transfer> transfers_;
    quint64 transfersBegun_ = 0;
};

} // namespace kob
