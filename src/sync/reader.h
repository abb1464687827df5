#pragma once

#include "sync/answer.h"
#include "sync/read_routes.h"

namespace kob {

/// Keeps one list of the server on the device.
///
/// A good answer replaces the store and the cache file and refreshes the views; a bad one changes nothing.
/// Either way the reader runs again by itself, and never has more than one timer pending. A user's list
/// is read only while that user is logged in: what arrives afterwards is dropped.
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

    /// Whether the store holds an answer for the present login, fresh or from the cache.
    [[nodiscard]] bool hasDelivered() const { return static_cast<bool>(deliveredTo_); }

protected:
    /// The requests of one read.
    [[nodiscard]] virtual std::vector<Query> queries() const;
    /// Takes in a good answer, before the views hear of it.
    virtual void keep(const Answer& answer);

    void send(const std::vector<Query>& queries);
    void writeCache(const FileName& name, const Answer& answer) const;
    [[nodiscard]] std::optional<QJsonObject> cached() const;
    [[nodiscard]] Context& context() const { return context_; }

private:
    void receive(const std::optional<Answer>& answer, const Lifetime& session);
    void fillStore(const QJsonObject& data);
    void readAgainAfter(Duration delay);

    Context& context_;
    const ReadRoute route_;
    const Signal<>& succeeded_;
    Timer timer_;
    Lifetime deliveredTo_;
};

} // namespace kob
