#pragma once

#include "sync/answer.h"
#include "sync/read_routes.h"

namespace kob {

/// Keeps one list of the server on the device. The latest answer that decodes to something usable wins, and
/// a failure never overtakes a good answer still decoding; an answer waits for one being recorded when it is
/// to be taken in, not when it arrives, and what it changes is found against the store as that one left it;
/// an adoption of the cache belongs to its login and ends with it, and a logout forgets every answer.
///
/// A good answer replaces the store and the cache file and refreshes the views; a bad one changes nothing.
/// Either way the reader runs again by itself, and never has more than one timer pending: a period after a
/// success, 10 s after a failure, and after an answer refused for its size at the next timed read, then
/// later each time, until one comes small enough to be taken in. A user's list is read only while that
/// user is logged in: what arrives afterwards is dropped. A copy of a list that the disk refused is
/// written again with the next good answer, whether that repeats the list or not.
///
/// An answer is decoded off the app's thread as soon as it comes, and taken in on it in its turn: after the
/// cache being adopted, and after an answer that writes to the database first, which is taken in a frame
/// after that write.
///
/// One that repeats, byte for byte, the last answer taken in for the same request while nothing else is on
/// its way in is not decoded again: the store, the cache and the login stay as they are, and the rest of a
/// success follows. So does the store, and the cache, when an answer is kept exactly as what fills the store
/// already, such as the cache that a launch adopted, unless the database was not in line with that cache.
class Reader : public Owner {
public:
    /// `succeeded` is raised at the end of each successful read.
    Reader(Context& context, const ReadRoute& route, const Signal<>& succeeded);
    virtual ~Reader() = default;

    /// Reads now, in place of the next timed read.
    void read() { send(queries()); }
    /// Calls off the next timed read.
    void stop() { timer_.cancel(); }
    /// At a logout: calls off the next timed read, drops what is on its way in, and forgets every answer.
    void forget();
    /// Fills the store from the cache file, unless that is another user's.
    void adoptCache();
    /// The same, with the file decoded off the app's thread; the views hear of it once the store is filled.
    /// Nothing is adopted if an answer has been taken in first, and nothing is done while an adoption is
    /// under way, while an answer waits for its turn or once the store holds this login's list.
    void startAdoptingCache();

    /// Whether the store holds an answer for the present login, fresh or from the cache.
    [[nodiscard]] bool hasDelivered() const { return static_cast<bool>(filled_.session); }

    /// For this long after the first refusal, an answer refused for its size is asked for again after the
    /// route's period, and after twice as long each time that it is refused again, up to this long.
    static constexpr auto kFirstRefusals = 1h;
    /// From then on, until one comes small enough to be taken in, it is asked for again after this, and at a
    /// launch or a pull to refresh.
    static constexpr auto kLongestSizeBackoff = 6h;

protected:
    /// The requests of one read.
    [[nodiscard]] virtual std::vector<Query> queries() const;
    enum class Recording {
        /// The answer changes nothing in the database, and is taken in at once.
        None,
        /// It is taken in a frame later, and answers wait for it.
        Written,
        /// It is not taken in: the read is tried again later, and writes then what it changes.
        Failed,
    };
    /// What `record` made of one answer.
    struct Recorded {
        Recording recording = Recording::None;
        /// Takes that same answer in, in place of `keep`, with what `record` found out about it; or nothing.
        Action keep;
    };
    /// Writes to the database what a good answer that differs from the last one changes there.
    virtual Recorded record(const Answer& /*answer*/) { return {}; }
    /// Takes in a good answer that differs from the last one, before the views hear of it.
    virtual void keep(const Answer& answer);
    /// Follows every good answer, a new one or the last one again, before the views hear of it.
    virtual void follow(const Answer& /*answer*/) {}
    /// Whether a cached answer is what the database was last brought in line with, so that an answer that
    /// repeats it changes nothing there. One that is not is recorded again, even by an answer that repeats
    /// it.
    [[nodiscard]] virtual bool isRecorded(const Answer& /*cached*/) { return true; }

    void send(const std::vector<Query>& queries);
    void writeCache(const FileName& name, const Answer& answer);
    [[nodiscard]] std::optional<QJsonObject> cached() const;
    [[nodiscard]] Context& context() const { return context_; }

private:
    /// Where a request's answers stand, in the order in which things happen to them.
    enum class Stage {
        /// Nothing is on its way in: the last answer taken in is the request's.
        Idle,
        /// Answers are on the worker.
        Decoding,
        /// A good answer waits for its turn: for the cache being adopted, or for an answer being taken in.
        Waiting,
        /// A good answer has written what it changes, and is taken in a frame later.
        TakingIn,
    };

    /// A body as it came, numbered in the order of arrival, for the login that it came for.
    struct Arrival {
        QUrl request;
        quint64 number = 0;
        QByteArray body;
        Lifetime session;
    };

    /// A good answer, as it may be kept.
    struct Good {
        Arrival arrival;
        Answer answer;
        /// When the worker found the answer to be what filled the store, that filling's number. The answer
        /// then carries no data, and stands for the store only while no other filling has followed.
        std::optional<quint64> heldByFill;
    };

    /// One request's answers.
    struct Line {
        /// That of the answer next in line.
        Stage stage = Stage::Idle;
        /// Those on the worker.
        int decoding = 0;
        /// The number of the newest good answer that waits, is taken in or was taken in: a good answer that
        /// came before it is dropped.
        quint64 claimed = 0;
        /// The good answer that waits for its turn; one that comes after it takes its place.
        std::optional<Good> next;
        /// The last answer taken in, as it came and as it was kept.
        QByteArray lastBody;
        std::optional<Answer> last;
    };

    /// The text and the login of what fills the store, and the count of its fillings.
    struct Fill {
        QByteArray text;
        Lifetime session;
        quint64 number = 0;
    };

    void arrive(const QUrl& request, const QByteArray& body, const Lifetime& session);
    void decode(const Arrival& arrival);
    void decoded(const Arrival& arrival, std::optional<Answer> answer, std::optional<quint64> heldByFill);
    /// Takes in, one by one and in the order in which they came, the good answers whose turn has come.
    void takeInWaiting();
    void takeIn(Line& line, const Good& good);
    void finishTakingIn(Line& line, const Arrival& arrival, const Answer& answer, const Action& keeping);
    /// What every good answer brings about, once it is taken in.
    void succeed(const Answer& answer);
    void fail(const std::optional<Answer>& answer, const Lifetime& session);
    void refuseForSize(qint64 size);
    /// Whether the store is spoken for, by the adoption or by an answer being taken in.
    [[nodiscard]] bool isBusy() const;
    /// A line's stage once the answer that it was busy with is done.
    [[nodiscard]] static Stage restingStage(const Line& line);
    [[nodiscard]] bool isForNow(const Lifetime& session) const;
    /// `text` is what `data` was decoded from; empty if that is not known.
    void fillStore(const QJsonObject& data, const QByteArray& text);
    /// The text that fills the store, while this login's answer fills it; empty otherwise.
    [[nodiscard]] QByteArray heldText() const { return filled_.session ? filled_.text : QByteArray(); }
    void readAgainAfter(Duration delay);
    [[nodiscard]] qint64 secondsToNextRead() const;

    Context& context_;
    const ReadRoute route_;
    const Signal<>& succeeded_;
    Timer timer_;
    /// When the pending timer runs.
    Duration nextRead_{};
    /// Owns what is under way: the requests, the decodings, the adoption and the take-ins. `forget` calls
    /// them off.
    Tag work_;
    QHash<QUrl, Line> lines_;
    quint64 arrivals_ = 0;
    Fill filled_;
    bool adopting_ = false;
    /// Until the next success, the wait after an answer refused for its size, and when the first was.
    Duration sizeBackoff_;
    std::optional<Duration> refusedSince_;
    /// The cache files that this reader writes, whose copies a good answer repays if the disk refused them.
    std::vector<FileName> copies_;
};

} // namespace kob
