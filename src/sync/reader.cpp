#include "sync/reader.h"

#include "sync/secret_values.h"

namespace kob {
namespace {

/// An answer as the worker hands it back.
struct Decoded {
    /// Nothing for a body that is no answer.
    std::optional<Answer> answer;
    /// Whether it is kept as the store holds it already; it is then left out.
    bool isHeld = false;
};

} // namespace

Reader::Reader(Context& context, const ReadRoute& route, const Signal<>& succeeded)
    : context_(context), route_(route), succeeded_(succeeded)
{}

void Reader::adoptCache()
{
    const std::optional<QJsonObject> data = cached();
    if (data && (route_.audience == Audience::Everybody || context_.dati_login.owns(*data)))
        fillStore(*data, {});
}

void Reader::startAdoptingCache()
{
    if (deliveredTo_ || adopting_ || recorded_)
        return;
    std::optional<QByteArray> text = context_.caches.read(FileName::own(route_.cache));
    if (!text)
        return;
    adopting_ = true;
    const Lifetime session = context_.dati_login.session().lifetime();
    context_.worker.run<std::optional<Answer>>(
        *this, [text = std::move(*text)] { return Answer::from(text); },
        [this, session](const std::optional<Answer>& answer) {
            adopting_ = false;
            if (answer && isForNow(session) && !deliveredTo_ &&
                (route_.audience == Audience::Everybody || context_.dati_login.owns(answer->data))) {
                fillStore(answer->data, answer->text);
                follow(*answer);
                (context_.views.*route_.views).refresh();
                succeeded_();
            }
            decodeArrivedMeanwhile();
        });
}

void Reader::decodeArrivedMeanwhile()
{
    for (const Action& arrived : std::exchange(arrivedMeanwhile_, {}))
        arrived();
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
    fillStore(answer.data, answer.text);
}

void Reader::send(const std::vector<Query>& queries)
{
    stop();
    const Lifetime session = context_.dati_login.session().lifetime();
    for (const Query& query : queries) {
        const QUrl request = context_.url(route_.path, query);
        context_.network.post(request, *this, [this, request, session](const auto& body) {
            if (isForNow(session))
                decode(request, body, session);
        });
    }
}

void Reader::writeCache(const FileName& name, const Answer& answer) const
{
    context_.caches.write(name, answer.text);
}

std::optional<QJsonObject> Reader::cached() const
{
    return context_.caches.readObject(FileName::own(route_.cache));
}

void Reader::decode(const QUrl& request, const std::optional<QByteArray>& body, const Lifetime& session)
{
    // An answer is taken in after the list that it replaces, as it would be after a cache adopted at once:
    // what is new in it is known only then.
    if (adopting_ || recorded_)
        return arrivedMeanwhile_.push_back([this, request, body, session] {
            if (isForNow(session))
                decode(request, body, session);
        });

    // Decodings end in any order, so an answer that a later one has overtaken is dropped.
    const quint64 arrival = ++arrivals_;
    const auto isLatest = [this, request, arrival] {
        quint64& taken = takenArrival_[request];
        if (arrival < taken)
            return false;
        taken = arrival;
        return true;
    };
    if (body)
        if (const Answer* last = repeated(request, *body); last && isLatest())
            return succeed(*last);

    // The key goes from the answer on the worker too, since that may mean encoding it again. An answer that
    // the store holds already goes no further than the worker: taking it in would only free the one and
    // make the other on the app's thread, which for a long list takes longer than a frame.
    context_.worker.run<Decoded>(
        *this,
        [body, held = heldText()] {
            std::optional<Answer> answer = Answer::from(body);
            if (!answer)
                return Decoded{};
            Answer kept = answerWithoutSecrets(*answer);
            if (!held.isEmpty() && kept.text == held)
                return Decoded{.answer = Answer(), .isHeld = true};
            return Decoded{.answer = std::move(kept)};
        },
        [this, request, body, session, isLatest, fills = fills_](Decoded decoded) {
            // The login may have ended while the answer was being decoded, and another answer may have
            // filled the store.
            if (!isForNow(session) || !isLatest())
                return;
            const bool isHeld = decoded.isHeld && fills == fills_ && deliveredTo_;
            if (decoded.isHeld && !isHeld)
                return decode(request, body, session);
            if (isHeld)
                decoded.answer = Answer{.text = held_, .data = context_.stores.*route_.store};
            receive(request, body.value_or(QByteArray()), decoded.answer, session, isHeld);
        });
}

void Reader::receive(const QUrl& request, const QByteArray& body, const std::optional<Answer>& answer,
                     const Lifetime& session, bool isHeld)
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
    const Recording recording = isHeld ? Recording::None : record(*answer);
    if (recording == Recording::None)
        return takeIn(request, body, *answer, session, isHeld);
    // Taken in, the answer would be the one that the next is compared with, and what it changes would be
    // lost.
    if (recording == Recording::Failed)
        return readAgainAfter(kRetryDelay);
    // A write with its syncs may take most of a frame, and so may taking the answer in.
    recorded_ = true;
    context_.clock.inNextFrame(*this, [this, request, body, kept = *answer, session] {
        recorded_ = false;
        if (isForNow(session))
            takeIn(request, body, kept, session, false);
        decodeArrivedMeanwhile();
    });
}

void Reader::takeIn(const QUrl& request, const QByteArray& body, const Answer& answer,
                    const Lifetime& session, bool isHeld)
{
    if (!isHeld)
        keep(answer);
    last_.insert(request, {.body = body, .answer = answer, .session = session});
    succeed(answer);
}

void Reader::succeed(const Answer& answer)
{
    follow(answer);
    (context_.views.*route_.views).refresh();
    readAgainAfter(route_.period);
    succeeded_();
}

bool Reader::isForNow(const Lifetime& session) const
{
    return session || route_.audience == Audience::Everybody;
}

const Answer* Reader::repeated(const QUrl& request, const QByteArray& body) const
{
    // A logout forgets the user's stores, so an answer that came for an earlier login repeats nothing.
    const auto last = last_.constFind(request);
    return last != last_.cend() && isForNow(last->session) && last->body == body ? &last->answer : nullptr;
}

void Reader::fillStore(const QJsonObject& data, const QByteArray& text)
{
    context_.disposal.letGo(std::exchange(context_.stores.*route_.store, data));
    deliveredTo_ = context_.dati_login.session().lifetime();
    held_ = text;
    ++fills_;
}

void Reader::readAgainAfter(Duration delay)
{
    if (!timer_.pending())
        timer_ = context_.clock.after(delay, *this, [this] { read(); });
}

} // namespace kob
