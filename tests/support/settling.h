#pragma once

#include "state/settling.h"
#include "support/waiting.h"

#include <atomic>
#include <future>

namespace kob::test {

/// Lets every transfer end, every answer or picture being decoded come back and every file handed to the
/// disk take its name: those that their ends start as well. The app's clock stands still meanwhile.
inline void settle(const Context& context)
{
    waitUntil([&context] { return !Settling::of(context).awaitsEvents(); });
}

/// Keeps every thread of the app's worker busy until `release`, so that what is handed to the worker
/// meanwhile waits, however quick it would be.
class HeldWorker {
public:
    explicit HeldWorker(Worker& worker)
    {
        for (int thread = 0; thread < Context::kWorkerThreads; ++thread)
            worker.run<bool>(
                owner_,
                [released = released_, holding = holding_] {
                    ++*holding;
                    released.wait();
                    return true;
                },
                [](bool) {});
    }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;
    ~HeldWorker() { release(); }

    /// Whether every thread of the app's worker has begun to wait: what was handed over before the hold has
    /// left them.
    [[nodiscard]] bool isHolding() const { return *holding_ == Context::kWorkerThreads; }

    void release()
    {
        if (!isReleased_)
            release_.set_value();
        isReleased_ = true;
    }

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    std::shared_ptr<std::atomic<int>> holding_ = std::make_shared<std::atomic<int>>(0);
    bool isReleased_ = false;
    Tag owner_;
};

} // namespace kob::test
