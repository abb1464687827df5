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

TEST_F(Caches, AListTakesItsNameOnceEveryPieceIsWrittenAndTheOneBeforeStaysWholeTillThen)
{
    caches().write(kList, copyOf('a'));
    // The frame of the answer, one for each piece, and one for the wait for the disk.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(stored(kList.text()), "before") << frame;
        EXPECT_EQ(caches().read(kList), copyOf('a')) << frame;
        EXPECT_EQ(caches().underWay(), 1U) << frame;
        clock.step();
    }
    EXPECT_EQ(stored(kList.text()), copyOf('a'));
    EXPECT_EQ(caches().underWay(), 0U);

    // The same again writes nothing.
    caches().write(kList, copyOf('a'));
    clock.step();
    EXPECT_EQ(caches().underWay(), 0U);
}

TEST_F(Caches, ANewerCopyTakesThePlaceOfOneUnderWay)
{
    caches().write(kList, copyOf('a'));
    finishWriting();
    caches().write(kList, copyOf('b'));
    clock.step();
    // What the file holds, but not what it was to hold.
    caches().write(kList, copyOf('a'));
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(stored(kList.text()), copyOf('a')) << frame;
        clock.step();
    }
    EXPECT_EQ(caches().underWay(), 0U);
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
