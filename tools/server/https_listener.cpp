#include "server/https_listener.h"

#include "server/open_connections.h"

#include <QFile>

#include <httplib.h>
#include <sys/socket.h>

#include <csignal>
#include <future>
#include <limits>
#include <thread>

namespace kob::server {

namespace {

// Long enough that a client held in a debugger, or on a busy machine, keeps its connection.
constexpr std::chrono::seconds kPatience = std::chrono::minutes(10);

/// An idle or stalled connection occupies its thread, so any fixed pool could run dry.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        std::erase_if(running_, [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running_.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running_.clear(); }

private:
    std::vector<std::future<void>> running_;
};

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

Request headOf(const httplib::Request& in)
{
    Request request{.method = text(in.method), .target = text(in.target), .path = text(in.path)};
    for (const auto& [key, value] : in.params)
        request.query.insert(text(key), text(value));
    for (const auto& [name, value] : in.headers)
        request.headers.insert(text(name).toLower(), text(value));
    // The library's own notes, which the client never sent.
    for (const char* name : {"remote_addr", "remote_port", "local_addr", "local_port"})
        request.headers.remove(name);
    return request;
}

/// False when the body is malformed or does not arrive whole.
bool readBody(const httplib::Request& in, const httplib::ContentReader& read, Request& request)
{
    // Without either header the library would wait for the connection's end.
    if (!in.has_header("Content-Length") && !in.has_header("Transfer-Encoding"))
        return true;

    const auto append = [&](const char* data, size_t size) {
        QByteArray& bytes = request.parts.empty() ? request.body : request.parts.back().bytes;
        bytes.append(data, static_cast<qsizetype>(size));
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        request.parts.push_back({text(part.name), text(part.filename), text(part.content_type)});
        return true;
    };
    return in.is_multipart_form_data() ? read(beginPart, append) : read(append);
}

// Blanks are made in pieces of this size, however many are due.
constexpr qsizetype kMostAtOnce = 1 << 16;

/// Breaks the connection at once, or with `SHUT_WR` ends it after what has been sent.
void drop(const httplib::Request& in, int how = SHUT_RDWR)
{
    ::shutdown(SSL_get_fd(in.ssl), how);
}

/// Sends the answer, blanks and body, from `offset` up to the interruption or the end. False drops the
/// connection.
bool sendStretch(const Response& response, qsizetype offset, qsizetype length, httplib::DataSink& sink)
{
    const qsizetype size = response.padding + response.body.size();
    qsizetype end = std::min({offset + length, size, offset + kMostAtOnce});
    if (response.deadline && std::chrono::steady_clock::now() > *response.deadline)
        return false;
    if (const auto& interruption = response.interruption) {
        if (offset < interruption->after)
            end = std::min(end, interruption->after);
        else if (!interruption->resume || !interruption->resume())
            return false;
    }
    if (response.pace > std::chrono::milliseconds(0)) {
        std::this_thread::sleep_for(response.pace);
        end = std::min(end, offset + response.paceBytes);
    }
    if (offset < 0 || offset >= end)
        return false;
    if (offset < response.padding) {
        const QByteArray blanks(std::min(end, response.padding) - offset, ' ');
        return sink.write(blanks.constData(), static_cast<size_t>(blanks.size()));
    }
    return sink.write(response.body.constData() + (offset - response.padding),
                      static_cast<size_t>(end - offset));
}

void send(const Response& response, const httplib::Request& in, httplib::Response& out)
{
    if (response.hangUp)
        return drop(in);
    // Left unset, the status becomes 200, or 206 for a range.
    if (response.status != kHttpOk)
        out.status = response.status;
    if (!response.location.isEmpty())
        out.set_header("Location", response.location.toStdString());
    for (const auto& [name, value] : response.headers)
        out.set_header(name.toStdString(), value.toStdString());
    const qsizetype size = response.padding + response.body.size();
    // An empty answer with a length is one of "Content-Length: 0"; without, its connection closes at once.
    if (size == 0 && response.declaresLength)
        return;
    // A provided body is also never compressed, which would take longer than sending it.
    const auto provide = [response](size_t offset, size_t length, httplib::DataSink& sink) {
        return sendStretch(response, static_cast<qsizetype>(offset), static_cast<qsizetype>(length), sink);
    };
    if (response.declaresLength) {
        out.set_content_provider(static_cast<size_t>(size), response.contentType.toStdString(), provide);
        return;
    }
    out.set_header("Connection", "close");
    out.set_content_provider(response.contentType.toStdString(),
                             [provide, size, &in](size_t offset, httplib::DataSink& sink) {
                                 if (offset < static_cast<size_t>(size))
                                     return provide(offset, static_cast<size_t>(size) - offset, sink);
                                 // The close is the end, so it cannot wait for the client. As a
                                 // real server's, it begins with TLS's closing alert, which a
                                 // broken link never sends.
                                 sink.done();
                                 // The library hands the connection over as const, but is done
                                 // with it.
                                 SSL_shutdown(const_cast<SSL*>(in.ssl));
                                 drop(in, SHUT_WR);
                                 return true;
                             });
}

} // namespace

class HttpsListener::Engine : public httplib::SSLServer {
public:
    Engine(const Certificate& certificate, const ReservedPort& port, HttpsListener::Handler handler)
        : SSLServer(QFile::encodeName(certificate.path), QFile::encodeName(certificate.keyPath)),
          handler_(std::move(handler))
    {
        if (!SSLServer::is_valid())
            throw std::runtime_error("cannot use the certificate " + certificate.path.toStdString());
        connections_.watch(ssl_context());
        configure();
        route();
        // The library's backlog of five would make a burst of connections wait a second.
        if (!bind_to_port(kLoopback, port.number()) || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port.number()));
        acceptor_ = std::thread([this] { listen_after_bind(); });
    }

    ~Engine() override
    {
        // Unlike stop(), this also works before the acceptor has got going.
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        connections_.dropAll();
        acceptor_.join();
        ::close(listening);
    }

private:
    void configure()
    {
        std::signal(SIGPIPE, SIG_IGN);
        new_task_queue = [] { return new ThreadPerConnection; };
        set_socket_options(ReservedPort::share);
        set_tcp_nodelay(true);
        set_keep_alive_max_count(std::numeric_limits<size_t>::max());
        set_keep_alive_timeout(kPatience.count());
        set_read_timeout(kPatience);
        set_write_timeout(kPatience);
    }

    void route()
    {
        Get(".*", [this](const httplib::Request& in, httplib::Response& out) {
            send(handler_(headOf(in)), in, out);
        });
        Post(".*",
             [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                 Request request = headOf(in);
                 send(readBody(in, read, request) ? handler_(request) : Response::code(codes::kMalformed), in,
                      out);
             });
    }

    HttpsListener::Handler handler_;
    OpenConnections connections_;
    std::thread acceptor_;
};

HttpsListener::HttpsListener(const Certificate& certificate, const ReservedPort& port, Handler handler)
    : engine_(std::make_unique<Engine>(certificate, port, std::move(handler)))
{}

HttpsListener::~HttpsListener() = default;

} // namespace kob::server
