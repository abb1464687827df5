#include "platform/network.h"

#include "platform/extra_authority.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTcpSocket>

namespace kob {
namespace {

constexpr auto kWatchPeriod = 1s;
/// What Qt may hold of an answer that has not been read yet.
constexpr qint64 kReadBufferSize = 1 << 20;

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Qt also reports the statuses 4xx and 5xx as errors, although the answer arrived whole.
bool arrivedWhole(const QNetworkReply& reply)
{
    const auto error = reply.error();
    const bool statusOnly = statusOf(reply) >= 400 && error >= QNetworkReply::ContentAccessDenied &&
                            error != QNetworkReply::ProtocolFailure;
    return error == QNetworkReply::NoError || statusOnly;
}

/// 0 if unknown. The length of a compressed answer says nothing about the bytes that come out of it.
qint64 expectedSize(const QNetworkReply& reply)
{
    return reply.hasRawHeader("Content-Encoding") ? 0 : reply.rawHeader("Content-Length").toLongLong();
}

/// Whether the answer is the file that a download asked for: the whole of it, as it is. A part, such as a
/// 206 or a 200 with a range, is not, nor is a body compressed against the request: the length that it
/// declares is not the file's, and a cut in it would pass for the end.
bool isTheFile(const QNetworkReply& reply)
{
    constexpr int kHttpOk = 200;
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return statusOf(reply) == kHttpOk && !reply.hasRawHeader("Content-Range") &&
           (encoding.isEmpty() || encoding == "identity");
}

/// Whether the answer tells where it ends, so that Qt can tell a broken connection from its end.
bool declaresLength(const QNetworkReply& reply)
{
    return reply.hasRawHeader("Content-Length") ||
           reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
}

/// A quoted header parameter, escaped as browsers do it.
QByteArray quoted(const QString& text)
{
    QByteArray escaped;
    for (const char byte : text.toUtf8()) {
        const bool special = byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
        escaped += special ? QByteArray(1, byte).toPercentEncoding() : QByteArray(1, byte);
    }
    return '"' + escaped + '"';
}

/// A request body that goes out once. Qt sends a request again by itself when its connection closes
/// before an answer, even after the server has read it; to do so it must rewind the body, which this one
/// refuses, and the request fails instead. The content is optional.
class OnceOnly final : public QIODevice {
public:
    explicit OnceOnly(std::unique_ptr<QIODevice> content = nullptr) : content_(content.release())
    {
        if (content_)
            content_->setParent(this);
        open(QIODevice::ReadOnly);
    }

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return content_ ? content_->size() : 0; }
    bool reset() override { return false; }
    bool seek(qint64 position) override { return position == pos() && QIODevice::seek(position); }

protected:
    qint64 readData(char* data, qint64 most) override { return content_ ? content_->read(data, most) : 0; }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice* content_;
};

QHttpMultiPart* formBody(std::vector<FormPart> parts)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (FormPart& part : parts) {
        QHttpPart section;
        section.setRawHeader("Content-Disposition",
                             "form-data; name=" + quoted(part.name) + "; filename=" + quoted(part.fileName));
        section.setRawHeader("Content-Type", part.contentType);
        auto* content = new OnceOnly(std::move(part.content));
        content->setParent(body);
        section.setBodyDevice(content);
        body->append(section);
    }
    return body;
}

} // namespace

/// Made on first use, because setting up TLS takes a while.
struct Network::Session {
    QNetworkAccessManager manager;
};

struct Network::Transfer final : Owner {
    quint64 number = 0;
    Duration began{};
    Duration lastActivity{};
    /// Those of the request's body, and of the answer as far as it has come: a length that an answer
    /// announces buys it no time, or one that drips would hold its caller for as long as it liked.
    qint64 requestBytes = 0;
    qint64 answerBytes = 0;
    Callback<bool> onEnd;
    /// The reply or socket. It is deleted from the event loop, never inside one of its own signals.
    QObject* carrier = nullptr;
    /// The receiver of the carrier's signals: they stop with the transfer.
    QObject listener;

    ~Transfer() { carrier->deleteLater(); }
};

Network::Network(Clock& clock, QString extraCertificate, qint64 largestAnswer)
    : clock_(clock), extraCertificate_(std::move(extraCertificate)), largestAnswer_(largestAnswer)
{}

Network::~Network() = default;

Duration Network::timeAllowed(qint64 bytes)
{
    return kHeadStart + Duration(bytes * Duration::period::den / (kSlowLink * Duration::period::num));
}

void Network::post(const QUrl& url, const Owner& owner, OnAnswer onAnswer, OnTooLarge onTooLarge)
{
    ask("POST", url, owner, std::move(onAnswer), std::move(onTooLarge), {.began = clock_.now()});
}

void Network::postForm(const QUrl& url, std::vector<FormPart> parts, const Owner& owner, OnAnswer onAnswer)
{
    qint64 bytes = 0;
    for (const FormPart& part : parts)
        bytes += part.content->size();
    QHttpMultiPart* body = formBody(std::move(parts));
    QNetworkReply* reply = session().manager.post(request(url), body);
    body->setParent(reply);
    const Hops hops{.began = clock_.now()};
    OnRedirect onRedirect = [this, &owner, onAnswer, hops](const QUrl& target, bool keepsMethod) {
        // The parts have gone out, and cannot go again.
        if (keepsMethod)
            return onAnswer(std::nullopt);
        ask("GET", target, owner, onAnswer, {}, hops.next());
    };
    deliverBody(*reply, bytes, hops.began, owner, std::move(onAnswer), {}, std::move(onRedirect));
}

void Network::download(const QUrl& url, std::shared_ptr<AtomicFile> target, const Owner& owner,
                       OnProgress onProgress, OnOutcome onOutcome, IsWhole isWhole, MayHold mayHold)
{
    fetch(url, owner,
          {std::move(target), std::move(onProgress), std::move(onOutcome), std::move(isWhole),
           std::move(mayHold)},
          {.began = clock_.now()});
}

QNetworkReply* Network::sendWithoutBody(const QByteArray& verb, QNetworkRequest empty)
{
    // As a custom verb, because Qt's own POST adds a content type and may repeat the query as the body. The
    // body is empty, and there only so that Qt cannot send the request again by itself.
    empty.setRawHeader("Content-Length", "0");
    auto* body = new OnceOnly;
    QNetworkReply* reply = session().manager.sendCustomRequest(empty, verb, body);
    body->setParent(reply);
    return reply;
}

void Network::ask(const QByteArray& verb, const QUrl& url, const Owner& owner, OnAnswer onAnswer,
                  OnTooLarge onTooLarge, Hops hops)
{
    OnRedirect onRedirect;
    if (hops.redirectsLeft > 0)
        onRedirect = [this, verb, &owner, onAnswer, onTooLarge, hops](const QUrl& target, bool keepsMethod) {
            ask(keepsMethod ? verb : "GET", target, owner, onAnswer, onTooLarge, hops.next());
        };
    deliverBody(*sendWithoutBody(verb, request(url)), 0, hops.began, owner, std::move(onAnswer),
                std::move(onTooLarge), std::move(onRedirect));
}

void Network::fetch(const QUrl& url, const Owner& owner, Download download, Hops hops)
{
    QNetworkRequest asked = request(url);
    // Qt's own choice of encodings would have it decompress the answer, whose length would then say nothing
    // of the file's, and whose cut would pass for its end.
    asked.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = sendWithoutBody("GET", asked);
    reply->setReadBufferSize(kReadBufferSize);
    OnRedirect onRedirect;
    if (hops.redirectsLeft > 0)
        onRedirect = [=, this, &owner](const QUrl& next, bool) { fetch(next, owner, download, hops.next()); };
    auto transferred = std::make_shared<qint64>(0);
    const std::shared_ptr<AtomicFile> target = download.target;
    const MayHold mayHold = download.mayHold;
    // Writes the bytes, as long as the caller lets the file grow by them.
    const auto keep = [target, transferred, mayHold](const QByteArray& bytes) {
        if (mayHold && !bytes.isEmpty() && !mayHold(*transferred + bytes.size(), bytes.size()))
            return false;
        target->write(bytes);
        *transferred += bytes.size();
        return true;
    };
    Transfer& transfer = follow(
        *reply, 0, hops.began, owner,
        [reply, transferred, keep, isWhole = std::move(download.isWhole),
         onOutcome = std::move(download.onOutcome)](bool whole) {
            bool found = whole && isTheFile(*reply) && keep(reply->readAll());
            if (found && isWhole && (!declaresLength(*reply) || *transferred == 0))
                found = isWhole(*transferred);
            onOutcome(found);
        },
        std::move(onRedirect));
    // A length beyond what the caller allows fails before a byte is written.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &transfer.listener,
                     [this, &transfer, reply, mayHold] {
                         if (!transfer.onEnd)
                             return drop(transfer);
                         const qint64 announced = expectedSize(*reply);
                         if (mayHold && isTheFile(*reply) && announced > 0 && !mayHold(announced, announced))
                             end(transfer, false);
                     });
    // Not from Qt's progress signal, which skips the last bytes before a pause. Only the file is written.
    QObject::connect(reply, &QIODevice::readyRead, &transfer.listener,
                     [this, &transfer, reply, keep, transferred,
                      progressed = Callback<qint64, qint64>(owner, std::move(download.onProgress))] {
                         // The caller's checks may not outlive their owner.
                         if (!transfer.onEnd)
                             return drop(transfer);
                         const QByteArray bytes = reply->readAll();
                         if (!isTheFile(*reply))
                             return;
                         if (!keep(bytes))
                             return end(transfer, false);
                         progressed(*transferred, expectedSize(*reply));
                     });
}

void Network::probe(const QUrl& address, const Owner& owner, OnOutcome onOutcome)
{
    auto* socket = new QTcpSocket(&session().manager);
    socket->setProxy(QNetworkProxy::NoProxy);
    Transfer& transfer = begin(*socket, kProbeTimeout, clock_.now(), owner, std::move(onOutcome));
    QObject::connect(
        socket, &QTcpSocket::connected, &transfer.listener, [this, &transfer] { end(transfer, true); },
        Qt::QueuedConnection);
    QObject::connect(
        socket, &QTcpSocket::errorOccurred, &transfer.listener, [this, &transfer] { end(transfer, false); },
        Qt::QueuedConnection);
    socket->connectToHost(address.host(), address.port());
}

std::vector<quint64> Network::underWay() const
{
    std::vector<quint64> numbers;
    for (const Transfer& transfer : transfers_)
        numbers.push_back(transfer.number);
    return numbers;
}

Network::Session& Network::session()
{
    if (!session_)
        session_ = std::make_unique<Session>();
    return *session_;
}

QNetworkRequest Network::request(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects are followed here, each as a request of its own that Qt cannot send again.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

Network::Transfer& Network::begin(QObject& carrier, Duration patience, Duration began, const Owner& owner,
                                  OnOutcome onEnd)
{
    Transfer& transfer = transfers_.emplace_back();
    transfer.number = ++transfersBegun_;
    transfer.began = began;
    transfer.lastActivity = clock_.now();
    transfer.onEnd = {owner, std::move(onEnd)};
    transfer.carrier = &carrier;
    clock_.every(kWatchPeriod, transfer, [this, &transfer, patience] {
        const Duration now = clock_.now();
        if (!transfer.onEnd || now - transfer.lastActivity >= patience ||
            now - transfer.began > timeAllowed(transfer.requestBytes + transfer.answerBytes))
            end(transfer, false);
    });
    return transfer;
}

void Network::end(Transfer& transfer, bool succeeded)
{
    const Callback<bool> onEnd = transfer.onEnd;
    drop(transfer);
    onEnd(succeeded);
}

void Network::drop(Transfer& transfer)
{
    transfers_.remove_if([&transfer](const Transfer& other) { return &other == &transfer; });
}

Network::Transfer& Network::follow(QNetworkReply& reply, qint64 requestBytes, Duration began,
                                   const Owner& owner, OnOutcome onEnd, OnRedirect onRedirect)
{
    Transfer& transfer = begin(reply, kStallTimeout, began, owner, std::move(onEnd));
    transfer.requestBytes = requestBytes;
    // The extra certificate is checked only where the system's trust has refused a server. Giving Qt any
    // list of certificates would replace the system's, which it looks up as they are needed, or cost reading
    // them all before the first request.
    QObject::connect(&reply, &QNetworkReply::sslErrors, &transfer.listener, [this, &reply] {
        if (extraAuthorityVouchesFor(reply.sslConfiguration().peerCertificateChain(), extraCertificate_,
                                     reply.url().host(QUrl::FullyEncoded)))
            reply.ignoreSslErrors();
    });
    QObject::connect(&reply, &QNetworkReply::uploadProgress, &transfer.listener,
                     [this, &transfer](qint64 sent, qint64 total) {
                         transfer.lastActivity = clock_.now();
                         transfer.requestBytes = std::max({transfer.requestBytes, sent, total});
                     });
    QObject::connect(&reply, &QNetworkReply::downloadProgress, &transfer.listener,
                     [&transfer](qint64 received, qint64) {
                         transfer.answerBytes = std::max(transfer.answerBytes, received);
                     });
    QObject::connect(&reply, &QIODevice::readyRead, &transfer.listener,
                     [this, &transfer] { transfer.lastActivity = clock_.now(); });
    QObject::connect(
        &reply, &QNetworkReply::finished, &transfer.listener,
        [this, &transfer, &reply, redirect = Callback<QUrl, bool>(owner, std::move(onRedirect))] {
            const int status = statusOf(reply);
            const QUrl location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (status / 100 != 3 || location.isEmpty())
                return end(transfer, arrivedWhole(reply));
            const QUrl target = reply.url().resolved(location);
            if (!redirect || target.scheme() != reply.url().scheme() || target.host() != reply.url().host() ||
                target.port() != reply.url().port())
                return end(transfer, false);
            redirect(target, status == 307 || status == 308);
            drop(transfer);
        });
    return transfer;
}

void Network::deliverBody(QNetworkReply& reply, qint64 requestBytes, Duration began, const Owner& owner,
                          OnAnswer onAnswer, OnTooLarge onTooLarge, OnRedirect onRedirect)
{
    // The body is read as it comes, so that no more than the largest answer is ever held.
    reply.setReadBufferSize(kReadBufferSize);
    auto body = std::make_shared<QByteArray>();
    // The size of an answer refused for being larger than the largest; 0 until then.
    auto refusedAt = std::make_shared<qint64>(0);
    const auto take = [this, &reply, body, refusedAt] {
        const qint64 size = body->size() + reply.bytesAvailable();
        if (expectedSize(reply) > largestAnswer_ || size > largestAnswer_) {
            *refusedAt = std::max(expectedSize(reply), size);
            return false;
        }
        // Made as large as the answer says it is, or grown as a QByteArray grows, but never beyond the
        // largest answer.
        if (size > body->capacity())
            body->reserve(std::min(std::max({size, 2 * body->size(), expectedSize(reply)}), largestAnswer_));
        // Straight into the body: a copy on the way costs as much again, in a frame that holds a megabyte.
        const qsizetype end = body->size();
        body->resize(size);
        body->resize(end + std::max(reply.read(body->data() + end, size - end), qint64(0)));
        return true;
    };
    Transfer& transfer = follow(
        reply, requestBytes, began, owner,
        [take, body, refusedAt, onAnswer = std::move(onAnswer),
         onTooLarge = std::move(onTooLarge)](bool whole) {
            const bool taken = whole && take();
            if (*refusedAt > 0 && onTooLarge)
                return onTooLarge(*refusedAt);
            onAnswer(taken ? std::optional(std::move(*body)) : std::nullopt);
        },
        std::move(onRedirect));
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &transfer.listener,
                     [this, &transfer, &reply, refusedAt] {
                         if (expectedSize(reply) > largestAnswer_) {
                             *refusedAt = expectedSize(reply);
                             end(transfer, false);
                         }
                     });
    QObject::connect(&reply, &QIODevice::readyRead, &transfer.listener, [this, &transfer, take] {
        if (!take())
            end(transfer, false);
    });
}

} // namespace kob
