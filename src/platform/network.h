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
/// Nothing blocks, and no callback runs before its call has returned. Each request goes out once: Qt's own
/// resending is refused, so that only the caller tries again. A transfer on which no byte moves for
/// `kStallTimeout` fails, and so does one that takes longer in all than `timeAllowed` for the bytes that have
/// moved, whatever length its answer announces; one whose owner is gone is dropped. Redirects never leave the
/// origin, and a few are followed, each a request of its own, all within the time of the first.
class Network {
public:
    static constexpr auto kStallTimeout = 30s;
    static constexpr auto kProbeTimeout = 5s;
    /// The slowest link that a transfer is given time for, in bytes a second: a poor mobile signal.
    static constexpr qint64 kSlowLink = qint64{8} * 1024;
    /// The time that a transfer is given beside its bytes: to connect, and for the server to do its part.
    static constexpr auto kHeadStart = 60s;
    /// The default of the largest answer to a POST that is taken, whose body is held whole.
    static constexpr qint64 kDefaultLargestAnswer = qint64{32} << 20;

    /// The body of the answer, whatever its HTTP status; nothing after a transport error, or when the body
    /// is larger than the largest answer.
    using OnAnswer = std::function<void(const std::optional<QByteArray>& body)>;
    /// Told in place of `OnAnswer` that the answer is larger than the largest, and how large it is known to
    /// be: the length that it declared, or the bytes that had come when it was refused.
    using OnTooLarge = std::function<void(qint64 atLeast)>;
    /// `estimated` is 0 or less when the server gave no size.
    using OnProgress = std::function<void(qint64 transferred, qint64 estimated)>;
    using OnOutcome = std::function<void(bool succeeded)>;
    /// Asked once a download whose answer gave no length of its own, or brought no bytes, has ended, and
    /// before it is committed: whether these are all of its bytes. A broken connection ends an answer without
    /// a length as its close does: Qt tells neither from the other, TLS's closing alert included.
    using IsWhole = std::function<bool(qint64 length)>;
    /// Asked before a download takes more of the file: at its announced length, and before each of its
    /// bytes are written. `total` is what it would then hold, `more` what it would add to the disk. False
    /// fails the download there.
    using MayHold = std::function<bool(qint64 total, qint64 more)>;

    /// `extraCertificate` is the path of a PEM file to trust beside the system's, or empty.
    Network(Clock& clock, QString extraCertificate, qint64 largestAnswer = kDefaultLargestAnswer);
    ~Network();

    /// The whole time that a transfer is given once this many bytes, those of its request and those of its
    /// answer that have arrived, have moved.
    [[nodiscard]] static Duration timeAllowed(qint64 bytes);

    /// A POST without a body. Without `onTooLarge`, an answer larger than the largest is a transport error.
    void post(const QUrl& url, const Owner& owner, OnAnswer onAnswer, OnTooLarge onTooLarge = {});
    void postForm(const QUrl& url, std::vector<FormPart> parts, const Owner& owner, OnAnswer onAnswer);
    /// A GET of the file as it is, uncompressed, into `target`. Success means that a complete answer that
    /// is the file, a 200 without a range or an encoding, is all written into it, for the caller to commit;
    /// nothing else is ever committed. Without `isWhole` an answer without a length of its own is taken as
    /// complete when its connection closes; without `mayHold` it may be as large as it likes.
    void download(const QUrl& url, std::shared_ptr<AtomicFile> target, const Owner& owner,
                  OnProgress onProgress, OnOutcome onOutcome, IsWhole isWhole = {}, MayHold mayHold = {});
    /// Tells whether a TCP connection to the host and port of `address` opens.
    void probe(const QUrl& address, const Owner& owner, OnOutcome onOutcome);

    /// The transfers that have not ended yet, each under a number that is never used again.
    [[nodiscard]] std::vector<quint64> underWay() const;

private:
    struct Session;
    struct Transfer;

    /// Where a redirect to the same origin leads, and whether it keeps the method and the body.
    using OnRedirect = std::function<void(const QUrl& target, bool keepsMethod)>;
    static constexpr int kMostRedirects = 5;

    /// What the requests that redirects lead from one to the next share.
    struct Hops {
        /// When the first went out: the time allowed counts from there.
        Duration began{};
        int redirectsLeft = kMostRedirects;

        [[nodiscard]] Hops next() const { return {began, redirectsLeft - 1}; }
    };

    Session& session();
    [[nodiscard]] QNetworkRequest request(const QUrl& url);
    [[nodiscard]] QNetworkReply* sendWithoutBody(const QByteArray& verb, QNetworkRequest request);
    void ask(const QByteArray& verb, const QUrl& url, const Owner& owner, OnAnswer onAnswer,
             OnTooLarge onTooLarge, Hops hops);
    struct Download {
        std::shared_ptr<AtomicFile> target;
        OnProgress onProgress;
        OnOutcome onOutcome;
        IsWhole isWhole;
        MayHold mayHold;
    };
    void fetch(const QUrl& url, const Owner& owner, Download download, Hops hops);
    Transfer& begin(QObject& carrier, Duration patience, Duration began, const Owner& owner, OnOutcome onEnd);
    void end(Transfer& transfer, bool succeeded);
    /// Ends the transfer without a word to its owner.
    void drop(Transfer& transfer);
    /// Redirects fail without `onRedirect`, and so do those to another origin.
    Transfer& follow(QNetworkReply& reply, qint64 requestBytes, Duration began, const Owner& owner,
                     OnOutcome onEnd, OnRedirect onRedirect);
    void deliverBody(QNetworkReply& reply, qint64 requestBytes, Duration began, const Owner& owner,
                     OnAnswer onAnswer, OnTooLarge onTooLarge, OnRedirect onRedirect);

    Clock& clock_;
    QString extraCertificate_;
    qint64 largestAnswer_;
    std::unique_ptr<Session> session_;
    std::list<Transfer> transfers_;
    quint64 transfersBegun_ = 0;
};

} // namespace kob
