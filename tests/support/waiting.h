#pragma once

#include "state/context.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <future>

namespace kob::test {

/// Runs the event loop until the condition holds. The app's clock stands still meanwhile.
inline void waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(30s);
    // What the server's threads do brings no event.
    QTimer lookAgain;
    lookAgain.start(2ms);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("what the test waits for never happened");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// Runs the event loop for a while of real time, as the server goes on. The app's clock stands still.
inline void linger(std::chrono::milliseconds time)
{
    const QDeadlineTimer deadline(time);
    QTimer wake;
    wake.start(2ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// Lets every transfer end, and those that their ends start.
inline void settle(const Network& network)
{
    waitUntil([&network] { return network.underWay().empty(); });
}

/// Lets every transfer end, and every answer or picture being decoded come back: those that their ends
/// start as well.
inline void settle(const Context& context)
{
    waitUntil([&context] { return context.network.underWay().empty() && context.worker.underWay() == 0; });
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
                [released = released_] {
                    released.wait();
                    return true;
                },
                [](bool) {});
    }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;
    ~HeldWorker() { release(); }

    void release()
    {
        if (!isReleased_)
            release_.set_value();
        isReleased_ = true;
    }

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    bool isReleased_ = false;
    Tag owner_;
};

} // namespace kob::test
