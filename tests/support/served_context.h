#pragma once

#include "display/pictures.h"
#include "platform/stepped_clock.h"
#include "server/stand_in_server.h"
#include "state/context.h"
#include "support/settling.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace kob::test {

using server::Fault;

constexpr auto kFrameTime = 16ms;

/// The app's state on a temporary folder and a stepped clock, with a stand-in server of its own.
class ServedContext : public testing::Test {
protected:
    ServedContext() { openContext(); }

    /// As a new start of the app does, on the same folder.
    void openContext(const QString& device = "iphone")
    {
        context.emplace(Settings{.link = server.url().toString(),
                                 .extraCertificate = server.certificatePath(),
                                 .dataFolder = folder.filePath("app"),
                                 .device = *Device::named(device),
                                 .largestAnswer = largestAnswer,
                                 .roomForRecords = roomForRecords},
                        clock, pictureDecodes);
    }

    /// As `test::settle`, and then lets the work done in frames end, until what that begins has settled too.
    void settle()
    {
        do {
            test::settle(*context);
            finishWriting();
        } while (!Settling::of(*context).isSettled());
    }

    /// Lets the files being written take their names, and then steps the clock a frame at a time, at about
    /// the rate of a screen, until nothing is left for the frames and no file is being written.
    void finishWriting()
    {
        waitUntil([this] { return !Settling::of(*context).writing; });
        stepUntil([this] {
            const Settling left = Settling::of(*context);
            return !left.writing && !left.inFrames;
        });
    }

    /// The same until the condition holds.
    void stepUntil(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(30s);
        while (!condition()) {
            if (deadline.hasExpired())
                throw std::runtime_error("what the test steps the clock for never happened");
            clock.step();
            linger(kFrameTime);
        }
    }

    /// Lets time pass, on a network so fast that each transfer ends within the frame in which it began.
    void pass(Duration time)
    {
        settle();
        for (const Duration end = clock.now() + time; clock.now() < end;) {
            clock.step();
            if (!context->network.underWay().empty() || context->worker.underWay() > 0)
                settle();
        }
    }

    /// Lets time pass a second at a time, on a network so slow that each second has a little real time.
    void passSlowly(Duration time)
    {
        for (const Duration end = clock.now() + time; clock.now() < end;) {
            clock.advance(1s);
            linger(20ms);
        }
    }

    [[nodiscard]] int requestsTo(const QString& pathPrefix) const
    {
        return static_cast<int>(server.requests(pathPrefix).size());
    }

    [[nodiscard]] bool holds(const QString& name) const
    {
        return context->documents.contains(FileName::own(name));
    }
    [[nodiscard]] std::optional<QByteArray> stored(const QString& name) const
    {
        return context->documents.read(FileName::own(name));
    }
    void store(const QString& name, const QByteArray& bytes) const
    {
        ASSERT_TRUE(context->documents.write(FileName::own(name), bytes));
    }

    /// Of the contexts opened from now on.
    qint64 largestAnswer = Network::kDefaultLargestAnswer;
    qint64 roomForRecords = Settings::kDefaultRoomForRecords;
    QTemporaryDir folder;
    server::StandInServer server{folder.filePath("server")};
    SteppedClock clock;
    std::optional<Context> context;
    Tag owner;
};

} // namespace kob::test
