#include "sync/reader.h"

#include "platform/log.h"
#include "sync/secret_values.h"

namespace kob {

Reader::Reader(Context& context, const ReadRoute& route, const Signal<>& succeeded)
    : context_(context), route_(route), succeeded_(succeeded)
{}

void Reader::adoptCache()
{
    const std::optional<QJsonObject> data = cached();
    if (data && (route_.audience == Audience::Everybody || context_.dati_login.owns(*data)))
        fillStore(*data);
}

std::vector<Query> Reader::queries() const
{
    if (route_.audience == Audience::Everybody)
        return {Query()};
    if (!context_.dati_login.isLoggedIn())
        return {};
    return {withIdentity({{"apikey", context_.dati_login.apikey()}}, context_.database.identity())};
}

void Reader::keep(const Answer& answer)
{
    writeCache(FileName::own(route_.cache), answer);
    fillStore(answer.data);
}

void Reader::send(const std::vector<Query>& queries)
{
    stop();
    const Lifetime session = context_.dati_login.session().lifetime();
    for (const Query& query : queries)
        context_.network.post(context_.url(route_.path, query), *this, [this, session](const auto& body) {
            if (session || route_.audience == Audience::Everybody)
                receive(Answer::from(body), session);
        });
}

void Reader::writeCache(const FileName& name, const Answer& answer) const
{
    // Most answers repeat the last one, and comparing is much quicker than waiting for the disk.
    if (context_.documents.read(name) != answer.text && !context_.documents.write(name, answer.text))
        qCWarning(appLog) << "Cannot write" << name.text();
}

std::optional<QJsonObject> Reader::cached() const
{
    return context_.documents.readObject(FileName::own(route_.cache));
}

void Reader::receive(const std::optional<Answer>& answer, const Lifetime& session)
{
    if (!answer || answer->code()) {
        readAgainAfter(kRetryDelay);
        if (answer && answer->refusesLogin())
            forceLogout(context_, session);
        return;
    }

    // The profile comes first, so that a changed level applies to this very answer.
    if (route_.store && session && context_.dati_login.mergeProfile(answer->data))
        context_.views.refreshProfile();
    keep(withoutSecrets(*answer));
    (context_.views.*route_.views).refresh();
    readAgainAfter(route_.period);
    succeeded_();
}

void Reader::fillStore(const QJsonObject& data)
{
    context_.stores.*route_.store = data;
    deliveredTo_ = context_.dati_login.session().lifetime();
}

void Reader::readAgainAfter(Duration delay)
{
    if (!timer_.pending())
        timer_ = context_.clock.after(delay, *this, [this] { read(); });
}

} // namespace kob
