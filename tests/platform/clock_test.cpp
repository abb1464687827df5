/*
 * Checks when timers and signal listeners run and when they stop. Callbacks append a letter to
 * `events`, so one string shows both their order and their number. Most tests move a stepped clock
 * by hand; one uses the system clock and waits in real time. Timers and listeners are tied to a
 * `Tag` and end with it.
 */
#include "platform/stepped_clock.h"
#include "platform/system_clock.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

namespace kob::test {
namespace {

using testing::ElementsAre;

class Timers : public testing::Test {
protected:
    Action note(char event)
    {
        return [this, event] { events += event; };
    }

    SteppedClock clock;
    Tag owner;
    std::string events;
};

TEST_F(Timers, RunInOrderEachAtItsOwnTime)
{
    std::vector<Duration> times;
    clock.every(7ms, owner, [&] { times.push_back(clock.now()); });
    clock.everyFrame(owner, note('f'));
    clock.after(10ms, owner, note('b'));
    clock.after(10ms, owner, note('c'));
    clock.after(5ms, owner, note('a'));

    clock.advance(30ms);

    // "a" is due at 5 ms; "b" and "c" are both due at 10 ms and keep the order in which they were
    // set. Inside a callback `now()` is the timer's own due time, hence the exact multiples of 7.
    EXPECT_EQ(events, "abcff");
    EXPECT_THAT(times, ElementsAre(7ms, 14ms, 21ms, 28ms));
}

TEST_F(Timers, AreWorkForTheNextFrameWhenLiveAndDueByItsEnd)
{
    clock.after(2 * clock.frameLength(), owner, note('b'));
    EXPECT_FALSE(clock.hasWorkForNextFrame());
    Timer cancelled = clock.after(clock.frameLength(), owner, note('x'));
    {
        const Tag gone;
        clock.after(0ms, gone, note('y'));
    }
    // Only "x" counts, due exactly at the end of the frame. "b" is a frame too late, and "y" ended
    // with its tag.
    EXPECT_TRUE(clock.hasWorkForNextFrame());
    cancelled.cancel();
    EXPECT_FALSE(clock.hasWorkForNextFrame());

    clock.step();
    EXPECT_TRUE(clock.hasWorkForNextFrame());
    clock.step();
    EXPECT_FALSE(clock.hasWorkForNextFrame());
    EXPECT_EQ(events, "b");
}

TEST_F(Timers, EndWithTheirOwnerOrWhenCancelledEvenFromInside)
{
    auto page = std::make_unique<Tag>();
    const Timer orphan = clock.after(1s, *page, note('x'));
    // Destroys the owner from inside its own callback. The next frame action has the same owner
    // and must not run any more.
    clock.everyFrame(*page, [&] { page.reset(); });
    clock.everyFrame(*page, note('x'));
    // Captured by reference, so the callback sees the timer assigned here. It still runs to its
    // end after cancelling itself, which gives one "o".
    Timer once = clock.every(100ms, owner, [&] {
        once.cancel();
        events += 'o';
    });
    EXPECT_TRUE(orphan.pending());

    clock.step();
    EXPECT_FALSE(orphan.pending());
    clock.advance(2s);
    EXPECT_EQ(events, "o");
}

TEST_F(Timers, OfTheSystemClockRunOnTheEventLoop)
{
    SystemClock real(60);
    real.after(1ms, owner, note('a'));
    real.after(2ms, owner, [&] { real.everyFrame(owner, note('f')); });

    waitUntil([&] { return events.size() >= 3; });

    // More frames may pass before the wait notices the third event.
    EXPECT_THAT(events, testing::StartsWith("aff"));
}

TEST_F(Timers, SignalsSkipListenersThatLeaveOrJoinWhileTheyAreRaised)
{
    Signal<> signal;
    Tag leaver;
    signal.connect(owner, [&] {
        leaver.cancel();
        signal.connect(owner, note('n'));
    });
    signal.connect(leaver, note('x'));
    signal.connect(owner, note('a'));

    signal();
    signal();

    // The first raise gives "a": "x" has just left and "n" has just joined. The second gives "an".
    EXPECT_EQ(events, "aan");
}

} // namespace
} // namespace kob::test
