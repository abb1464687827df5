#pragma once

#include "state/context.h"

namespace kob {

struct LoginResult {
    /// `ServerError` is an answer that is no login, or one too large to be taken.
    enum class Outcome { Success, NoNetwork, ServerError, WrongCredentials, OtherCode, NotStored };

    Outcome outcome;
    /// The server's `ResponseCode`, with `OtherCode`.
    QString code;

    bool operator==(const LoginResult&) const = default;
};

using OnLoginResult = std::function<void(const LoginResult&)>;

/// Asks the server once. A success is stored in the login record before `onResult` runs; a failure changes
/// nothing. If `owner` is gone by then, the answer is dropped.
void requestLogin(Context& context, const QString& username, const QString& password, const Owner& owner,
                  OnLoginResult onResult);

} // namespace kob
