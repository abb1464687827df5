#pragma once

#include "server/fault.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kob::server {

/// Keeps the faults in force and applies them to the requests they match. Thread-safe.
class Saboteur {
public:
    /// Replaces, and so heals, an earlier fault of the same prefix. Of several matches the latest holds.
    void add(const QString& pathPrefix, Fault fault);
    /// Lifts every fault whose prefix begins with this one.
    void heal(const QString& pathPrefix);

    /// While offline, stalled requests give up instead of waiting.
    void goOffline();
    void goOnline();

    /// What becomes of one request.
    struct Plan {
        /// When set, the request stays undone and this is its answer.
        std::optional<Response> substitute;
        /// Turns the answer into what is sent. Blocks during a stall.
        std::function<Response(Response)> deliver = std::identity();
    };
    [[nodiscard]] Plan planFor(const Request& request);

private:
    struct Rule {
        QString pathPrefix;
        Fault fault;
        /// The requests that it has met.
        mutable std::atomic<int> met = 0;
    };
    using RulePtr = std::shared_ptr<const Rule>;

    [[nodiscard]] RulePtr match(const QString& path);
    /// False when the server went offline first.
    [[nodiscard]] bool waitUntilHealed(const RulePtr& rule);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<RulePtr> rules_;
    bool offline_ = false;
};

} // namespace kob::server
