#pragma once

#include "sync/answer.h"
#include "sync/upload_routes.h"

#include <QSet>

namespace kob {

/// Sends the records whose ids stand in one queue table, each on its own and all at once.
///
/// Nothing is deleted until the server has answered "200". A failed attempt is repeated after
/// `kRetryDelay`. A record whose login the server refuses, or whose next attempt finds nobody logged in,
/// stays queued and waits for the next start of the app.
class UploadQueue final : public Owner {
public:
    static constexpr auto kPollPeriod = 5s;

    /// `onDelivered` runs each time a record has reached the server and left the device.
    UploadQueue(Context& context, const UploadRoute& route, Action onDelivered);

    /// Looks at the queue now, and from now on every `kPollPeriod`.
    void poll();

private:
    void send(const QString& id);
    void post(const QString& id, const QJsonObject& record);
    void retryLater(const QString& id);
    void dropOrphan(const QString& id);
    void clearAway(const QString& id, const std::vector<FileName>& files);

    Context& context_;
    const UploadRoute& route_;
    Action onDelivered_;
    Timer timer_;
    /// The ids whose sender has started and has had no "200".
    QSet<QString> inFlight_;
};

} // namespace kob
