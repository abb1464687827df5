#pragma once

#include "platform/callback.h"

#include <QSocketNotifier>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace kob {

/// Threads for work that cannot fit in a frame: turning bytes into pixels or JSON.
///
/// A task is a pure function of what it captures. It touches no store, record, page or display
/// object, and captures nothing that the app's thread may change meanwhile. Its result comes back on
/// the app's thread, through the event loop, to a callback that names its owner; once the owner is
/// gone the result is dropped, and a task that has not started by then is never run. Tasks start in
/// the order in which they were handed over.
class Worker {
public:
    explicit Worker(int threads);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Waits for the tasks that are running, and drops the others and every result.
    ~Worker();

    template <class Result>
    void run(const Owner& owner, std::function<Result()> task, std::function<void(Result)> done)
    {
        // Written on a worker thread before the task counts as finished, read on the app's thread after.
        auto result = std::make_shared<std::optional<Result>>();
        submit(
            owner, [task = std::move(task), result] { result->emplace(task()); },
            Callback<>(owner, [result, done = std::move(done)] { done(std::move(**result)); }));
    }

    /// The number of tasks handed over whose results have not yet been delivered or dropped.
    [[nodiscard]] std::size_t underWay() const { return waiting_.size(); }

private:
    struct Task {
        std::uint64_t number;
        Lifetime owner;
        std::function<void()> work;
    };

    void submit(const Owner& owner, std::function<void()> work, Callback<> done);
    void serve(const std::stop_token& stop);
    /// On the app's thread: hands over every result that is ready.
    void deliver();

    // Touched on the app's thread alone.
    /// The two ends of a pipe: a thread writes a byte when a result is ready, and the event loop wakes for
    /// it. Nothing but the byte passes, so that every hand-over is one that the thread sanitizer sees.
    std::array<int, 2> wakeUp_{};
    std::unique_ptr<QSocketNotifier> woken_;
    std::unordered_map<std::uint64_t, Callback<>> waiting_;
    std::uint64_t lastNumber_ = 0;

    // Shared with the threads, under `mutex_`.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Task> queue_;
    std::vector<std::uint64_t> finished_;

    std::vector<std::jthread> threads_;
};

} // namespace kob
