#pragma once

#include "server/exchange.h"

namespace kob::server {

/// A way for the server to misbehave.
struct Fault {
    enum class Kind {
        Answer,
        HeldAnswer,
        Stall,
        StallHalfway,
        CutShort,
        LoseAnswer,
        DropAfterRequest,
        Trickle,
        WithoutLength,
        CutWithoutLength,
        CutAtSameByte,
        Partial,
        CutGzip,
        Endless,
        Oversized
    };

    Kind kind = Kind::Answer;
    Response response;
    /// Of a trickle.
    std::chrono::milliseconds pace{};
    /// Of an oversized, a trickled or an endless answer.
    qint64 size = 0;
    /// Of a trickle: the bytes that go out at each pace. Of a cut at the same byte: those left out.
    qint64 bytes = 1;
    /// How long an endless answer goes on at most.
    std::chrono::milliseconds lasting{};

    /// Answers with these bytes and leaves the request undone.
    [[nodiscard]] static Fault body(const QByteArray& bytes, int httpStatus = kHttpOk)
    {
        return {.response = {.status = httpStatus, .body = bytes}};
    }
    /// Answers `{"ResponseCode": code}` and leaves the request undone.
    [[nodiscard]] static Fault responseCode(const QString& code)
    {
        return {.response = Response::code(code)};
    }
    /// Redirects to `location`, a path or a URL, and leaves the request undone.
    [[nodiscard]] static Fault redirect(const QByteArray& location, int httpStatus = 302)
    {
        return {.response = {.status = httpStatus, .location = location}};
    }
    /// Redirects as `redirect` does, but only once the fault is healed: a hop that takes its time.
    [[nodiscard]] static Fault slowRedirect(const QByteArray& location, int httpStatus = 302)
    {
        Fault fault = redirect(location, httpStatus);
        fault.kind = Kind::HeldAnswer;
        return fault;
    }
    /// Answers with an HTML error page under this HTTP status and leaves the request undone.
    [[nodiscard]] static Fault status(int httpStatus)
    {
        return {.response = {.status = httpStatus, .contentType = "text/html", .body = "<h1>Error</h1>"}};
    }
    /// Does the request on arrival, but holds the answer back until the fault is healed.
    [[nodiscard]] static Fault stall() { return {.kind = Kind::Stall}; }
    /// Sends half of the answer, and the rest when the fault is healed.
    [[nodiscard]] static Fault stallHalfway() { return {.kind = Kind::StallHalfway}; }
    /// Sends half of the answer and drops the connection. An upload is not taken.
    [[nodiscard]] static Fault cutShort() { return {.kind = Kind::CutShort}; }
    /// Does the request, so an upload is taken, and drops the connection before the answer's body.
    [[nodiscard]] static Fault loseAnswer() { return {.kind = Kind::LoseAnswer}; }
    /// Does the request, so an upload is taken, and drops the connection before a byte of the answer, as
    /// a mobile link that goes or a proxy that gives up does.
    [[nodiscard]] static Fault dropAfterRequest() { return {.kind = Kind::DropAfterRequest}; }
    /// Sends the answer a byte at a time, each `pace` after the one before, so that no transfer stalls. It
    /// is led by as many blanks as make `bytes` in all, if it is shorter.
    [[nodiscard]] static Fault trickle(std::chrono::milliseconds pace = std::chrono::seconds(2),
                                       qint64 bytes = 0)
    {
        return {.kind = Kind::Trickle, .pace = pace, .size = bytes};
    }
    /// Sends the answer `chunk` bytes at a time, each `pace` after the one before: a slow link that still
    /// brings bytes.
    [[nodiscard]] static Fault slowLink(std::chrono::milliseconds pace, qint64 chunk)
    {
        return {.kind = Kind::Trickle, .pace = pace, .bytes = chunk};
    }
    /// Sends the answer whole, but without a Content-Length: the connection's close marks its end.
    [[nodiscard]] static Fault withoutLength() { return {.kind = Kind::WithoutLength}; }
    /// Sends part of the answer without a Content-Length and drops the connection, at another byte each
    /// time: the first time halfway, then at 2/3, 3/4 and so on. An upload is not taken.
    [[nodiscard]] static Fault cutWithoutLength() { return {.kind = Kind::CutWithoutLength}; }
    /// Sends the answer without a Content-Length and drops the connection before its last `missing` bytes,
    /// at the same byte each time, as a link does that breaks where TLS's records meet. Unlike the server's
    /// own close, the drop sends no closing alert. An upload is not taken.
    [[nodiscard]] static Fault cutAtSameByte(qint64 missing)
    {
        return {.kind = Kind::CutAtSameByte, .bytes = missing};
    }
    /// Sends the first half of a file as a range of it: 206 Partial Content with its Content-Range, as a
    /// proxy that kept a part may, or with another status, such as 200, and the same Content-Range.
    [[nodiscard]] static Fault partial(int httpStatus = 206)
    {
        return {.kind = Kind::Partial, .response = {.status = httpStatus}};
    }
    /// Compresses the answer with gzip, whatever the request accepts, and sends the first half of it,
    /// framed cleanly: its Content-Length is that of the half.
    [[nodiscard]] static Fault cutGzip() { return {.kind = Kind::CutGzip}; }
    /// Sends blanks without end, and without a Content-Length, as fast as the link takes them. So that a
    /// test's server stops by itself, it drops the connection after `bytes` or `lasting`, whichever comes
    /// first.
    [[nodiscard]] static Fault endless(qint64 bytes = qint64{1} << 30,
                                       std::chrono::milliseconds lasting = std::chrono::minutes(2))
    {
        return {.kind = Kind::Endless, .size = bytes, .lasting = lasting};
    }
    /// Does the request, and sends its answer led by as many blanks as make `bytes` in all, with or without
    /// a Content-Length. The blanks are made as they go out, so that the server holds no more than the
    /// answer.
    [[nodiscard]] static Fault oversized(qint64 bytes, bool declaresLength = true)
    {
        return {.kind = Kind::Oversized, .response = {.declaresLength = declaresLength}, .size = bytes};
    }
};

} // namespace kob::server
