#pragma once

#include "server/exchange.h"

namespace kob::server {

/// A way for the server to misbehave.
struct Fault {
    enum class Kind { Answer, Stall, StallHalfway, CutShort, LoseAnswer };

    Kind kind = Kind::Answer;
    Response response;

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
};

} // namespace kob::server
