#include "sync/reader.h"

#include "platform/log.h"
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

constexpr double kBytesPerMegabyte = 1 << 20;

} // namespace

Reader::Reader(Context& context, const ReadRoute& route, const Signal<>& succeeded)
    : context_(context), route_(route), succeeded_(succeeded), sizeBackoff_(route.period)
{}

void Reader::forget()
{
    stop();
    work_.cancel();
    lines_.clear();
    adopting_ = false;
    filled_ = {.number = filled_.number};
    sizeBackoff_ = route_.period;
    refusedSince_.reset();
}

void Reader::adoptCache()
{
    const std::optional<QJsonObject> data = cached();
    if (data && (route_.audience == Audience::Everybody || context_.dati_login.owns(*data)))
        fillStore(*data, {});
}

void Reader::startAdoptingCache()
{
    if (filled_.session || isBusy())
        return;
    std::optional<QByteArray> text = context_.caches.read(FileName::own(route_.cache));
    if (!text)
        return;
    adopting_ = true;
    const Lifetime session = context_.dati_login.session().lifetime();
    context_.worker.run<std::optional<Answer>>(
        work_, [text = std::move(*text)] { return Answer::from(text); },
        [this, session](const std::optional<Answer>& answer) {
            adopting_ = false;
            if (answer && isForNow(session) && !filled_.session &&
                (route_.audience == Audience::Everybody || context_.dati_login.owns(answer->data))) {
                // A list that the database is not in line with is not taken for the last answer.
                fillStore(answer->data, isRecorded(*answer) ? answer->text : QByteArray());
                follow(*answer);
                (context_.views.*route_.views).refresh();
                succeeded_();
            }
            takeInWaiting();
        });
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
        context_.network.post(
            request, work_,
            [this, request, session](const std::optional<QByteArray>& body) {
                if (!isForNow(session))
                    return;
                if (body)
                    arrive(request, *body, session);
                else
                    fail(std::nullopt, session);
            },
            [this, session](qint64 size) {
                if (isForNow(session))
                    refuseForSize(size);
            });
    }
}

void Reader::writeCache(const FileName& name, const Answer& answer)
{
    context_.caches.write(name, answer.text);
    if (!name.isEmpty() && std::ranges::find(copies_, name) == copies_.end())
        copies_.push_back(name);
}

std::optional<QJsonObject> Reader::cached() const
{
    return context_.caches.readObject(FileName::own(route_.cache));
}

void Reader::arrive(const QUrl& request, const QByteArray& body, const Lifetime& session)
{
    const Arrival arrival{.request = request, .number = ++arrivals_, .body = body, .session = session};
    Line& line = lines_[request];
    // The store holds the last answer only while no other is on its way in to replace it.
    const bool storeHoldsLast = line.stage == Stage::Idle || line.stage == Stage::Decoding;
    if (storeHoldsLast && line.last && line.lastBody == body) {
        line.claimed = arrival.number;
        return succeed(*line.last);
    }
    decode(arrival);
}

void Reader::decode(const Arrival& arrival)
{
    Line& line = lines_[arrival.request];
    ++line.decoding;
    if (line.stage == Stage::Idle)
        line.stage = Stage::Decoding;
    // The key goes from the answer on the worker too, since that may mean encoding it again. An answer that
    // the store holds already goes no further than the worker: taking it in would only free the one and
    // make the other on the app's thread, which for a long list takes longer than a frame.
    context_.worker.run<Decoded>(
        work_,
        [body = arrival.body, held = heldText(), userKey = context_.dati_login.apikey()] {
            std::optional<Answer> answer = Answer::from(body);
            if (!answer)
                return Decoded{};
            Answer kept = answerWithoutSecrets(*answer, userKey);
            if (!held.isEmpty() && kept.text == held)
                return Decoded{.answer = Answer(), .isHeld = true};
            return Decoded{.answer = std::move(kept)};
        },
        [this, arrival, fill = filled_.number](Decoded result) {
            decoded(arrival, std::move(result.answer), result.isHeld ? std::optional(fill) : std::nullopt);
        });
}

void Reader::decoded(const Arrival& arrival, std::optional<Answer> answer, std::optional<quint64> heldByFill)
{
    Line& line = lines_[arrival.request];
    --line.decoding;
    if (line.stage == Stage::Decoding)
        line.stage = restingStage(line);
    if (!answer || answer->code())
        return fail(answer, arrival.session);
    // Decodings end in any order: a good answer that came after this one has had its turn, or has it next.
    if (arrival.number < line.claimed)
        return;
    line.claimed = arrival.number;
    line.next = Good{.arrival = arrival, .answer = std::move(*answer), .heldByFill = heldByFill};
    if (line.stage != Stage::TakingIn)
        line.stage = Stage::Waiting;
    takeInWaiting();
}

void Reader::takeInWaiting()
{
    while (!isBusy()) {
        Line* first = nullptr;
        for (Line& line : lines_)
            if (line.next && (!first || line.next->arrival.number < first->next->arrival.number))
                first = &line;
        if (!first)
            return;
        const Good good = *std::exchange(first->next, std::nullopt);
        first->stage = restingStage(*first);
        takeIn(*first, good);
    }
}

void Reader::takeIn(Line& line, const Good& good)
{
    const Arrival& arrival = good.arrival;
    if (!isForNow(arrival.session))
        return;
    // What the worker found the answer to be, the store no longer holds: it is decoded again, in its turn.
    if (good.heldByFill && *good.heldByFill != filled_.number)
        return decode(arrival);

    const Answer answer =
        good.heldByFill ? Answer{.text = filled_.text, .data = context_.stores.*route_.store} : good.answer;
    // The profile comes first, so that a changed level applies to this very answer.
    if (route_.store && arrival.session && context_.dati_login.mergeProfile(answer.data))
        context_.views.refreshProfile();
    if (good.heldByFill)
        return finishTakingIn(line, arrival, answer, [] {});
    const Recorded recorded = record(answer);
    const Action keeping = recorded.keep ? recorded.keep : [this, answer] { keep(answer); };
    switch (recorded.recording) {
    case Recording::None:
        return finishTakingIn(line, arrival, answer, keeping);
    case Recording::Failed:
        // Taken in, the answer would be the one that the next is compared with, and what it changes would be
        // lost.
        return readAgainAfter(kRetryDelay);
    case Recording::Written:
        // A write with its syncs may take most of a frame, and so may taking the answer in.
        line.stage = Stage::TakingIn;
        context_.clock.inNextFrame(work_, [this, arrival, answer, keeping] {
            Line& taking = lines_[arrival.request];
            taking.stage = restingStage(taking);
            if (isForNow(arrival.session))
                finishTakingIn(taking, arrival, answer, keeping);
            takeInWaiting();
        });
    }
}

void Reader::finishTakingIn(Line& line, const Arrival& arrival, const Answer& answer, const Action& keeping)
{
    keeping();
    line.lastBody = arrival.body;
    line.last = answer;
    succeed(answer);
}

void Reader::succeed(const Answer& answer)
{
    // An answer that repeats the last is not kept again, but the copy that the disk refused is owed all the
    // same: otherwise the next launch would show the list before.
    for (const FileName& name : copies_)
        context_.caches.repay(name);
    sizeBackoff_ = route_.period;
    refusedSince_.reset();
    follow(answer);
    (context_.views.*route_.views).refresh();
    readAgainAfter(route_.period);
    succeeded_();
}

void Reader::fail(const std::optional<Answer>& answer, const Lifetime& session)
{
    readAgainAfter(kRetryDelay);
    if (answer && answer->refusesLogin())
        forceLogout(context_, session);
}

void Reader::refuseForSize(qint64 size)
{
    const QString refused = QString("The answer to %1 is refused for its size, %2 MB or more")
                                .arg(route_.path)
                                .arg(static_cast<double>(size) / kBytesPerMegabyte, 0, 'f', 1);
    // Another answer of the same read has set the next one already: a refusal does not move it.
    if (timer_.pending()) {
        qCWarning(appLog).noquote() << refused + "; it is asked for again at the read already due in"
                                    << secondsToNextRead() << "s";
        return;
    }
    const Duration now = context_.clock.now();
    if (!refusedSince_)
        refusedSince_ = now;
    // After the first hour, each refusal would cost its bound in transfer every hour, for every list at once.
    const Duration delay =
        now - *refusedSince_ < kFirstRefusals
            ? std::exchange(sizeBackoff_, std::min(2 * sizeBackoff_, Duration(kFirstRefusals)))
            : Duration(kLongestSizeBackoff);
    readAgainAfter(delay);
    qCWarning(appLog).noquote() << refused + "; it is asked for again in" << secondsToNextRead() << "s";
}

bool Reader::isBusy() const
{
    return adopting_ ||
           std::ranges::any_of(lines_, [](const Line& line) { return line.stage == Stage::TakingIn; });
}

Reader::Stage Reader::restingStage(const Line& line)
{
    if (line.next)
        return Stage::Waiting;
    return line.decoding > 0 ? Stage::Decoding : Stage::Idle;
}

bool Reader::isForNow(const Lifetime& session) const
{
    return session || route_.audience == Audience::Everybody;
}

void Reader::fillStore(const QJsonObject& data, const QByteArray& text)
{
    context_.disposal.letGo(std::exchange(context_.stores.*route_.store, data));
    filled_ = {
        .text = text, .session = context_.dati_login.session().lifetime(), .number = filled_.number + 1};
}

void Reader::readAgainAfter(Duration delay)
{
    if (timer_.pending())
        return;
    nextRead_ = context_.clock.now() + delay;
    timer_ = context_.clock.after(delay, *this, [this] { read(); });
}

qint64 Reader::secondsToNextRead() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(nextRead_ - context_.clock.now()).count();
}

} // namespace kob
