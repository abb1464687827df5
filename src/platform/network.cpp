#include "platform/network.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTcpSocket>

namespace kob {
namespace {

constexpr auto kWatchPeriod = 1s;
constexpr qint64 kDownloadBufferSize = 1 << 20;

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

QHttpMultiPart* formBody(std::vector<FormPart> parts)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (FormPart& part : parts) {
        QHttpPart section;
        section.setRawHeader("Content-Disposition",
                             "form-data; name=" + quoted(part.name) + "; filename=" + quoted(part.fileName));
        section.setRawHeader("Content-Type", part.contentType);
        section.setBodyDevice(part.content.get());
        part.content.release()->setParent(body);
        body->append(section);
    }
    return body;
}

} // namespace

/// Made on first use, because setting up TLS takes a while.
struct Network::Session {
    QNetworkAccessManager manager;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
};

struct Network::Transfer final : Owner {
    quint64 number = 0;
    Duration lastActivity{};
    Callback<bool> onEnd;
    /// The reply or socket. It is deleted from the event loop, never inside one of its own signals.
    QObject* carrier = nullptr;
    /// The receiver of the carrier's signals: they stop with the transfer.
    QObject listener;

    ~Transfer() { carrier->deleteLater(); }
};

Network::Network(Clock& clock, QString extraCertificate)
    : clock_(clock), extraCertificate_(std::move(extraCertificate))
{}

Network::~Network() = default;

void Network::post(const QUrl& url, const Owner& owner, OnAnswer onAnswer)
{
    // As a custom verb, because Qt's own POST adds a content type and may repeat the query as the body.
    QNetworkRequest empty = request(url);
    empty.setRawHeader("Content-Length", "0");
    deliverBody(*session().manager.sendCustomRequest(empty, "POST"), owner, std::move(onAnswer));
}

void Network::postForm(const QUrl& url, std::vector<FormPart> parts, const Owner& owner, OnAnswer onAnswer)
{
    QHttpMultiPart* body = formBody(std::move(parts));
    QNetworkReply* reply = session().manager.post(request(url), body);
    body->setParent(reply);
    deliverBody(*reply, owner, std::move(onAnswer));
}

void Network::download(const QUrl& url, std::shared_ptr<AtomicFile> target, const Owner& owner,
                       OnProgress onProgress, OnOutcome onOutcome)
{
    QNetworkReply* reply = session().manager.get(request(url));
    reply->setReadBufferSize(kDownloadBufferSize);
    Transfer& transfer = follow(*reply, owner, [reply, target, onOutcome = std::move(onOutcome)](bool whole) {
        const bool found = whole && statusOf(*reply) / 100 == 2;
        if (found)
            target->write(reply->readAll());
        onOutcome(found && target->commit());
    });
    // Not from Qt's progress signal, which skips the last bytes before a pause.
    QObject::connect(reply, &QIODevice::readyRead, &transfer.listener,
                     [reply, target = std::move(target), transferred = qint64(0),
                      progressed = Callback<qint64, qint64>(owner, std::move(onProgress))]() mutable {
                         const QByteArray bytes = reply->readAll();
                         target->write(bytes);
                         transferred += bytes.size();
                         progressed(transferred, expectedSize(*reply));
                     });
}

void Network::probe(const QUrl& address, const Owner& owner, OnOutcome onOutcome)
{
    auto* socket = new QTcpSocket(&session().manager);
    socket->setProxy(QNetworkProxy::NoProxy);
    Transfer& transfer = begin(*socket, kProbeTimeout, owner, std::move(onOutcome));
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
    if (!session_) {
        session_ = std::make_unique<Session>();
        if (!extraCertificate_.isEmpty())
            session_->tls.addCaCertificates(
                QSslCertificate::fromData(readFile(extraCertificate_).value_or("")));
    }
    return *session_;
}

QNetworkRequest Network::request(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setSslConfiguration(session().tls);
    return request;
}

Network::Transfer& Network::begin(QObject& carrier, Duration patience, const Owner& owner, OnOutcome onEnd)
{
    Transfer& transfer = transfers_.emplace_back();
    transfer.number = ++transfersBegun_;
    transfer.lastActivity = clock_.now();
    transfer.onEnd = {owner, std::move(onEnd)};
    transfer.carrier = &carrier;
    clock_.every(kWatchPeriod, transfer, [this, &transfer, patience] {
        if (!transfer.onEnd || clock_.now() - transfer.lastActivity >= patience)
            end(transfer, false);
    });
    return transfer;
}

void Network::end(Transfer& transfer, bool succeeded)
{
    const Callback<bool> onEnd = transfer.onEnd;
    transfers_.remove_if([&transfer](const Transfer& other) { return &other == &transfer; });
    onEnd(succeeded);
}

Network::Transfer& Network::follow(QNetworkReply& reply, const Owner& owner, OnOutcome onEnd)
{
    Transfer& transfer = begin(reply, kStallTimeout, owner, std::move(onEnd));
    const auto noteActivity = [this, &transfer] { transfer.lastActivity = clock_.now(); };
    QObject::connect(&reply, &QNetworkReply::uploadProgress, &transfer.listener, noteActivity);
    QObject::connect(&reply, &QIODevice::readyRead, &transfer.listener, noteActivity);
    QObject::connect(&reply, &QNetworkReply::finished, &transfer.listener,
                     [this, &transfer, &reply] { end(transfer, arrivedWhole(reply)); });
    return transfer;
}

void Network::deliverBody(QNetworkReply& reply, const Owner& owner, OnAnswer onAnswer)
{
    follow(reply, owner, [&reply, onAnswer = std::move(onAnswer)](bool whole) {
        onAnswer(whole ? std::optional(reply.readAll()) : std::nullopt);
    });
}

} // namespace kob
