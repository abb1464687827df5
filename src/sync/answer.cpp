/*
 * Turns a response body into an answer and passes a refused login on to the menu's logout.
 */
#include "sync/answer.h"

#include "state/json.h"

namespace kob {

std::optional<Answer> Answer::from(const std::optional<QByteArray>& body)
{
    std::optional<QJsonObject> data = body ? decodeObject(*body) : std::nullopt;
    return data ? std::optional(Answer{*body, std::move(*data)}) : std::nullopt;
}

std::optional<QString> Answer::code() const
{
    const QJsonValue value = data["ResponseCode"];
    // Only an absent key means no code; a null one still yields a value.
    return value.isUndefined() ? std::nullopt : std::optional(textOf(value));
}

void forceLogout(Context& context, const Lifetime& session)
{
    if (session && context.dati_login.isLoggedIn())
        context.views.group_gg();
}

} // namespace kob
