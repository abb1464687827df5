#include "support/served_context.h"

namespace kob::test {
namespace {

const FileName kList = FileName::own("walkabout.json");

/// A copy of three pieces but a byte, made of one letter.
QByteArray copyOf(char letter)
{
    return QByteArray(3 * CacheFiles::kPiece - 1, letter);
}

class Caches : public ServedContext {
protected:
    Caches() { store(kList.text(), "before"); }

    [[nodiscard]] CacheFiles& caches() { return context->caches; }
};

TEST_F(Caches, AListTakesItsNameOnceEveryPieceIsOnTheDiskAndTheOneBeforeStaysWholeTillThen)
{
    caches().write(kList, copyOf('a'));
    int frames = 0;
    for (; caches().underWay() > 0; ++frames) {
        EXPECT_EQ(caches().read(kList), copyOf('a')) << frames;
        const auto held = stored(kList.text());
        EXPECT_TRUE(held == "before" || held == copyOf('a')) << frames;
        clock.step();
        linger(kFrameTime);
    }
    // The frame of the answer, and one for each piece.
    EXPECT_GE(frames, 4);
    EXPECT_EQ(stored(kList.text()), copyOf('a'));

    // The same again writes nothing.
    caches().write(kList, copyOf('a'));
    clock.step();
    EXPECT_EQ(caches().underWay(), 0U);
}

TEST_F(Caches, TheSyncsOfACopyEndWithoutAFrameAndThenItsNameIsGiven)
{
    caches().write(kList, copyOf('a'));
    while (caches().underWay() > 0) {
        // Whoever waits for the disk waits without frames.
        waitUntil([this] { return caches().syncing() == 0; });
        clock.step();
    }
    EXPECT_EQ(stored(kList.text()), copyOf('a'));
}

TEST_F(Caches, ANewerCopyTakesThePlaceOfOneUnderWay)
{
    caches().write(kList, copyOf('a'));
    finishWriting();
    caches().write(kList, copyOf('b'));
    clock.step();
    // What the file holds, but not what it was to hold.
    caches().write(kList, copyOf('a'));
    for (int frame = 0; caches().underWay() > 0; ++frame) {
        EXPECT_EQ(stored(kList.text()), copyOf('a')) << frame;
        clock.step();
        linger(kFrameTime);
    }
    EXPECT_EQ(stored(kList.text()), copyOf('a'));
}

TEST_F(Caches, AnAppThatStopsMidWayLeavesTheListBeforeWhole)
{
    caches().write(kList, copyOf('a'));
    clock.step();
    openContext();
    EXPECT_EQ(stored(kList.text()), "before");
    EXPECT_EQ(context->caches.read(kList), "before");
    finishWriting();
    EXPECT_EQ(stored(kList.text()), "before");
}

} // namespace
} // namespace kob::test
