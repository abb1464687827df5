/*
 * Turns faults into altered answers. planFor() finds the newest rule whose prefix fits the path
 * and returns a plan: perhaps an answer that replaces the real work, and a function that the
 * caller applies to whichever answer results. The helpers rewrite the response's body and headers,
 * or set fields such as the cut and the padding for the code that sends it. One mutex guards the
 * rules and the offline flag, and the condition variable wakes stalled requests when a rule goes
 * or the server goes offline.
 */
#include "server/saboteur.h"

#include <zlib.h>

#include <algorithm>

namespace kob::server {

namespace {

Response interruptedHalfway(std::function<bool()> resume, Response response)
{
    // A body of 9 bytes is interrupted after 4. StallHalfway passes a `resume` that blocks until
    // its rule is lifted, CutShort an empty one.
    response.interruption = {.after = response.body.size() / 2, .resume = std::move(resume)};
    return response;
}

// The headers still go out: a client that gets no byte at all silently repeats its request.
Response lost(Response response)
{
    response.interruption = Response::Interruption{.after = 0};
    return response;
}

/// Cut at 1/2 the first time, then at 2/3, 3/4 and so on, so that no two cuts are alike.
Response cutWithoutLength(int earlierCuts, Response response)
{
    response.declaresLength = false;
    const qint64 parts = earlierCuts + 2;
    // With 1200 bytes in all, the cuts fall after 600, 800 and 900. Multiplying comes first,
    // because (parts - 1) / parts alone is 0 in integers.
    response.interruption = {.after = (response.padding + response.body.size()) * (parts - 1) / parts};
    return response;
}

// Counts from the end: of 1000 bytes with 100 missing, 900 go out, at every attempt. An answer
// shorter than `missing` is cut at 0.
Response cutAtSameByte(qint64 missing, Response response)
{
    response.declaresLength = false;
    response.interruption = {.after = std::max<qint64>(0, response.padding + response.body.size() - missing)};
    return response;
}

Response partial(int status, Response response)
{
    const qsizetype whole = response.body.size();
    const qsizetype half = whole / 2;
    response.status = status;
    // The range's end is inclusive: for a body of 10 bytes it reads `bytes 0-4/10`, and 5 bytes
    // follow.
    response.headers.emplace_back("Content-Range", "bytes 0-" + QByteArray::number(half - 1) + '/' +
                                                       QByteArray::number(whole));
    response.body.truncate(half);
    return response;
}

/// The bytes as a gzip file, with the default level of compression.
QByteArray gzipped(const QByteArray& bytes)
{
    z_stream stream{};
    // 16 beside the largest window asks for gzip's framing in place of zlib's.
    constexpr int kGzipWindow = 16 + MAX_WBITS;
    constexpr int kMemoryLevel = 8;
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // deflateBound() has to follow deflateInit2(), whose settings it takes into account. Its
    // result has room for the whole output, so one deflate() with Z_FINISH is enough, and
    // total_out then tells the real size.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    // zlib's pointer is not const by default, but deflate() only reads its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

Response cutGzip(Response response)
{
    // Compressed whole and then halved, so the stream begins properly but lacks its end and
    // checksum. No interruption is set: the loss is in the body, not in the connection.
    const QByteArray compressed = gzipped(response.body);
    response.body = compressed.left(compressed.size() / 2);
    response.headers.emplace_back("Content-Encoding", "gzip");
    return response;
}

Response endless(qint64 bytes, std::chrono::milliseconds lasting, Response response)
{
    response.padding = bytes;
    response.body.clear();
    response.declaresLength = false;
    // The time runs from the delivery of this answer, not from when the fault was added.
    response.deadline = std::chrono::steady_clock::now() + lasting;
    // Its last byte is no end: the connection drops there, without TLS's closing alert.
    response.interruption = {.after = bytes};
    return response;
}

} // namespace

void Saboteur::add(const QString& pathPrefix, Fault fault)
{
    const std::scoped_lock lock(mutex_);
    // Erasing the old rule also frees the requests stalled by it, as they wait for that very
    // object to leave the list.
    std::erase_if(rules_, [&](const RulePtr& rule) { return rule->pathPrefix == pathPrefix; });
    // Placed in front, because match() takes the first that fits.
    rules_.insert(rules_.begin(), std::make_shared<const Rule>(pathPrefix, std::move(fault)));
    changed_.notify_all();
}

void Saboteur::heal(const QString& pathPrefix)
{
    const std::scoped_lock lock(mutex_);
    // Healing `/a` lifts a rule for `/a/b` but not one for `/`. An empty prefix lifts them all.
    std::erase_if(rules_, [&](const RulePtr& rule) { return rule->pathPrefix.startsWith(pathPrefix); });
    changed_.notify_all();
}

void Saboteur::goOffline()
{
    const std::scoped_lock lock(mutex_);
    offline_ = true;
    changed_.notify_all();
}

void Saboteur::goOnline()
{
    const std::scoped_lock lock(mutex_);
    // Nobody is notified, since no waiter waits for this.
    offline_ = false;
}

// Does not wait for a stall itself. The waiting is in `deliver`, which the caller can run after
// giving up its own locks.
Saboteur::Plan Saboteur::planFor(const Request& request)
{
    const RulePtr rule = match(request.path);
    if (!rule)
        return {};

    // Holding the pointer keeps the rule alive after it has left `rules_`.
    const auto healed = [this, rule] { return waitUntilHealed(rule); };
    const auto heldBack = [healed](const Response& answer) { return healed() ? answer : lost(answer); };
    switch (rule->fault.kind) {
    case Fault::Kind::Answer:
        break;
    case Fault::Kind::HeldAnswer:
        // Here the request is never carried out. Under Stall, below, it is done at once and only
        // its answer waits.
        return {.substitute = rule->fault.response, .deliver = heldBack};
    case Fault::Kind::Stall:
        return {.deliver = heldBack};
    case Fault::Kind::StallHalfway:
        return {.deliver = std::bind_front(interruptedHalfway, healed)};
    case Fault::Kind::CutShort:
        // A request with parts is an upload. The substitute keeps it from being carried out,
        // whereas any other request has its real answer cut.
        return {.substitute =
                    request.parts.empty() ? std::nullopt : std::optional(Response::code(codes::kServerError)),
                .deliver = std::bind_front(interruptedHalfway, nullptr)};
    case Fault::Kind::LoseAnswer:
        return {.deliver = lost};
    case Fault::Kind::DropAfterRequest:
        return {.deliver = [](Response answer) {
            answer.hangUp = true;
            return answer;
        }};
    case Fault::Kind::Trickle:
        return {.deliver = [pace = rule->fault.pace, size = rule->fault.size,
                            chunk = rule->fault.bytes](Response answer) {
            answer.pace = pace;
            answer.paceBytes = chunk;
            // `size` is the total: a body of 300 with size 1000 gets 700 bytes of padding, and a
            // larger body gets none.
            answer.padding = std::max<qint64>(0, size - answer.body.size());
            return answer;
        }};
    case Fault::Kind::WithoutLength:
        return {.deliver = [](Response answer) {
            answer.declaresLength = false;
            return answer;
        }};
    case Fault::Kind::CutWithoutLength:
        // The first request passes 0. The counter is atomic because requests on several threads
        // share the rule, and it starts anew when the fault is replaced.
        return {.substitute =
                    request.parts.empty() ? std::nullopt : std::optional(Response::code(codes::kServerError)),
                .deliver = std::bind_front(cutWithoutLength, rule->met++)};
    case Fault::Kind::CutAtSameByte:
        return {.substitute =
                    request.parts.empty() ? std::nullopt : std::optional(Response::code(codes::kServerError)),
                .deliver = std::bind_front(cutAtSameByte, rule->fault.bytes)};
    case Fault::Kind::Partial:
        return {.deliver = std::bind_front(partial, rule->fault.response.status)};
    case Fault::Kind::CutGzip:
        return {.deliver = cutGzip};
    case Fault::Kind::Endless:
        return {.deliver = std::bind_front(endless, rule->fault.size, rule->fault.lasting)};
    case Fault::Kind::Oversized:
        return {.deliver = [size = rule->fault.size,
                            declaresLength = rule->fault.response.declaresLength](Response answer) {
            answer.padding = std::max<qint64>(0, size - answer.body.size());
            answer.declaresLength = declaresLength;
            return answer;
        }};
    }
    // Kind::Answer gets here: its answer is sent unaltered, and the request stays undone.
    return {.substitute = rule->fault.response};
}

Saboteur::RulePtr Saboteur::match(const QString& path)
{
    const std::scoped_lock lock(mutex_);
    const auto found =
        std::ranges::find_if(rules_, [&](const RulePtr& rule) { return path.startsWith(rule->pathPrefix); });
    return found == rules_.end() ? nullptr : *found;
}

bool Saboteur::waitUntilHealed(const RulePtr& rule)
{
    std::unique_lock lock(mutex_);
    // Compares pointers, not prefixes, so a new rule for the same path does not prolong the wait.
    // The condition is tested before sleeping too, so a rule lifted since match() does not block.
    changed_.wait(lock, [&] { return offline_ || std::ranges::count(rules_, rule) == 0; });
    return !offline_;
}

} // namespace kob::server
