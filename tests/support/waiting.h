#pragma once

#include "platform/network.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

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

} // namespace kob::test
