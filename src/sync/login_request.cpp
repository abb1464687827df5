/*
 * Posts one login query and sorts what comes back into a single `LoginResult`. `takeAnswer` checks
 * in a fixed order: no body, a body that is no answer, a code from the server. Only what passes
 * all three reaches `logIn`, the one step that can change the login record.
 */
#include "sync/login_request.h"

#include "sync/answer.h"

namespace kob {
namespace {

LoginResult takeAnswer(LoginRecord& login, const std::optional<QByteArray>& body)
{
    using enum LoginResult::Outcome;
    if (!body)
        return {NoNetwork};
    const std::optional<Answer> answer = Answer::from(body);
    if (!answer)
        return {ServerError};
    // An answer with a code ends here, before the record is touched: "404" becomes
    // `WrongCredentials`, while "500" would become `OtherCode` with "500" beside it.
    if (const std::optional<QString> code = answer->code())
        return code == "404" ? LoginResult{WrongCredentials} : LoginResult{OtherCode, *code};
    switch (login.logIn(answer->text)) {
    case LoginRecord::Taken::Yes:
        return {Success};
    case LoginRecord::Taken::NotStored:
        return {NotStored};
    case LoginRecord::Taken::Unusable:
        break;
    }
    return {ServerError};
}

} // namespace

void requestLogin(Context& context, const QString& username, const QString& password, const Owner& owner,
                  OnLoginResult onResult)
{
    const Query query =
        withIdentity({{"username", username}, {"password", password}}, context.database.identity());
    // An answer too large to be taken has come through the link: it is the server's answer that fails.
    context.network.post(
        context.url("/API/v1.4/login/", query), owner,
        [&context, onResult](const std::optional<QByteArray>& body) {
            // `context` is captured by reference, so it must outlive the request.
            onResult(takeAnswer(context.dati_login, body));
        },
        [onResult](qint64 /*atLeast*/) { onResult({LoginResult::Outcome::ServerError}); });
}

} // namespace kob
