#pragma once

#include "sync/answer.h"
#include "sync/read_routes.h"

namespace kob {

/// Keeps one list of the server on the device.
///
/// A good answer replaces the store and the cache file and refreshes the views; a bad one changes nothing.
/// Either way the reader runs again by itself, and never has more than one timer pending. A user's list
/// is read only while that user is logged in: what arrives afterwards is dropped.
///
/// An answer is decoded off the app's thread, and taken in on it. One that repeats, byte for byte, the last
/// answer taken in for the same request is not decoded again: the store, the cache and the login stay as
/// they are, and the rest of a success follows. So does the store, and the cache, when an answer is kept
/// exactly as what fills the store already, such as the cache that a launch adopted. An answer that arrives
/// while the cache is being adopted waits for it, so that it replaces the cached list as it would at once.
/// One that writes to the database first is taken in a frame after that write, and what arrives meanwhile
/// waits for it as well.
class Reader : public Owner {
public:
    /// `succeeded` is raised at the end of each successful read.
    Reader(Context& context, const ReadRoute& route, const Signal<>& succeeded);
    virtual ~Reader() = default;

    /// Reads now, in place of the next timed read.
    void read() { send(queries()); }
    /// Calls off the next timed read.
    void stop() { timer_.cancel(); }
    /// Fills the store from the cache file, unless that is another user's.
    void adoptCache();
    /// The same, with the file decoded off the app's thread; the views hear of it once the store is filled.
    /// Nothing is adopted if a read has come first or the login has ended meanwhile, and nothing is done
    /// while an adoption is under way, while an answer waits to be taken in or once the store holds this
    /// login's list.
    void startAdoptingCache();

    /// Whether the store holds an answer for the present login, fresh or from the cache.
    [[nodiscard]] bool hasDelivered() const { return static_cast<bool>(deliveredTo_); }

protected:
    /// The requests of one read.
    [[nodiscard]] virtual std::vector<Query> queries() const;
    enum class Recording {
        /// The answer changes nothing in the database, and is taken in at once.
        None,
        /// It is taken in a frame later, and answers that arrive meanwhile wait for it.
        Written,
        /// It is not taken in: the read is tried again later, and writes then what it changes.
        Failed,
    };
    /// Writes to the database what a good answer that differs from the last one changes there.
    virtual Recording record(const Answer& /*answer*/) { return Recording::None; }
    /// Takes in a good answer that differs from the last one, before the views hear of it.
    virtual void keep(const Answer& answer);
    /// Follows every good answer, a new one or the last one again, before the views hear of it.
    virtual void follow(const Answer& /*answer*/) {}

    void send(const std::vector<Query>& queries);
    void writeCache(const FileName& name, const Answer& answer) const;
    [[nodiscard]] std::optional<QJsonObject> cached() const;
    [[nodiscard]] Context& context() const { return context_; }

private:
    /// The last answer taken in for one request, as it came and as it was kept, and the login it came for.
    struct Last {
        QByteArray body;
        Answer answer;
        Lifetime session;
    };

    void decode(const QUrl& request, const std::optional<QByteArray>& body, const Lifetime& session);
    void decodeArrivedMeanwhile();
    /// `answer` is `body` decoded, as it may be kept. `isHeld` tells that the store holds it already.
    void receive(const QUrl& request, const QByteArray& body, const std::optional<Answer>& answer,
                 const Lifetime& session, bool isHeld);
    void takeIn(const QUrl& request, const QByteArray& body, const Answer& answer, const Lifetime& session,
                bool isHeld);
    /// What every good answer brings about, once it is taken in.
    void succeed(const Answer& answer);
    [[nodiscard]] bool isForNow(const Lifetime& session) const;
    [[nodiscard]] const Answer* repeated(const QUrl& request, const QByteArray& body) const;
    /// `text` is what `data` was decoded from; empty if that is not known.
    void fillStore(const QJsonObject& data, const QByteArray& text);
    /// The text that fills the store, while this login's answer fills it; empty otherwise.
    [[nodiscard]] QByteArray heldText() const { return deliveredTo_ ? held_ : QByteArray(); }
    void readAgainAfter(Duration delay);

    Context& context_;
    const ReadRoute route_;
    const Signal<>& succeeded_;
    Timer timer_;
    Lifetime deliveredTo_;
    QByteArray held_;
    /// Counts the times that the store has been filled.
    quint64 fills_ = 0;
    bool adopting_ = false;
    /// Whether an answer has been recorded and waits to be taken in.
    bool recorded_ = false;
    /// The answers that arrived while the cache was being adopted or an answer waited, to be decoded after.
    std::vector<Action> arrivedMeanwhile_;
    QHash<QUrl, Last> last_;
    /// Answers are numbered as they arrive; by request, the number of the last one taken in.
    quint64 arrivals_ = 0;
    QHash<QUrl, quint64> takenArrival_;
};

} // namespace kob
