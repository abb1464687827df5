/*
 * Checks how CacheFiles replaces a list while the disk queue's thread does the writing. The
 * fixture first stores "before" under the list's name, and the tests then write copies of one
 * repeated letter, so old, new and mixed contents are easy to tell apart. A written copy can be
 * read back at once, while the file keeps its former content until the new one is complete. Tests
 * therefore wait until nothing is under way before they judge the final file.
 */
#include "support/full_disk.h"
#include "support/served_context.h"

#include <sys/stat.h>

namespace kob::test {
namespace {

const FileName kList = FileName::own("walkabout.json");

/// A list of a few MB, made of one letter.
QByteArray copyOf(char letter)
{
    constexpr qsizetype kListSize = qsizetype{3} * 1024 * 1024;
    return QByteArray(kListSize, letter);
}

/// What reaches the disk goes through the disk queue's thread.
class CachesOffThread : public ServedContext {
protected:
    CachesOffThread() { store(kList.text(), "before"); }

    [[nodiscard]] CacheFiles& caches() { return context->caches; }

    /// The file that holds the list, which a write replaces by another.
    [[nodiscard]] ino_t fileOfTheList() const
    {
        // A replacement is another file with its own inode number, so comparing inodes shows a
        // rewrite even where the content is the same.
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(context->documents.path(kList)).constData(), &status), 0);
        return status.st_ino;
    }
};

TEST_F(CachesOffThread, AListTakesItsNameOnceOnTheDiskWithoutAFrameAndTheOneBeforeStaysWholeTillThen)
{
    caches().write(kList, copyOf('a'));
    EXPECT_EQ(stored(kList.text()), "before");
    // The app's clock stands still: the disk needs no frame.
    waitUntil([&] {
        // Checked at every poll: readers get the new copy while it is still on its way, and the
        // file holds one list or the other, never a part.
        EXPECT_EQ(caches().read(kList), copyOf('a'));
        const auto held = stored(kList.text());
        EXPECT_TRUE(held == "before" || held == copyOf('a'));
        return caches().underWay() == 0;
    });
    EXPECT_EQ(stored(kList.text()), copyOf('a'));
    EXPECT_EQ(context->disk.underWay(), 0U);

    // The same again writes nothing.
    const ino_t file = fileOfTheList();
    caches().write(kList, copyOf('a'));
    waitUntil([&] { return caches().underWay() == 0; });
    EXPECT_EQ(fileOfTheList(), file);
}

TEST_F(CachesOffThread, ANewerCopyTakesThePlaceOfOneUnderWay)
{
    caches().write(kList, copyOf('a'));
    finishWriting();
    {
        // While the disk's thread is held, neither copy below can land. It is let go at the end of
        // this block, before the wait.
        HeldWorker held(context->diskThread);
        caches().write(kList, copyOf('b'));
        // What the file holds, but not what it was to hold.
        caches().write(kList, copyOf('a'));
        EXPECT_EQ(caches().read(kList), copyOf('a'));
    }
    waitUntil([&] {
        EXPECT_EQ(stored(kList.text()), copyOf('a'));
        return caches().underWay() == 0;
    });
    EXPECT_EQ(stored(kList.text()), copyOf('a'));
}

TEST_F(CachesOffThread, AnAppThatStopsMidWayLeavesTheListBeforeWhole)
{
    caches().write(kList, copyOf('a'));
    // The context is replaced while the write is still under way, so the new one must find the old
    // list and no trace of the copy.
    openContext();
    EXPECT_EQ(stored(kList.text()), "before");
    EXPECT_EQ(context->caches.read(kList), "before");
    finishWriting();
    EXPECT_EQ(stored(kList.text()), "before");
}

TEST_F(CachesOffThread, AListThatTheDiskRefusesLeavesTheOneBeforeAndNoDraft)
{
    {
        const FullDisk full;
        caches().write(kList, copyOf('a'));
        // The wait belongs inside the block: the disk is full only while `full` lives, and a later
        // write could succeed.
        waitUntil([&] { return caches().underWay() == 0; });
    }
    EXPECT_EQ(stored(kList.text()), "before");
    EXPECT_EQ(caches().read(kList), "before");
    EXPECT_TRUE(QDir(folder.filePath("app/scratch")).isEmpty());
}

TEST_F(CachesOffThread, AListThatTheDiskRefusedIsOwedUntilItIsRepaidOrANewerCopyTakesItsPlace)
{
    // Both copies are refused in turn. Only the newer one stays owed, so repaying below stores 'b'
    // and not 'a'.
    for (const char letter : {'a', 'b'}) {
        const FullDisk full;
        caches().write(kList, copyOf(letter));
        waitUntil([&] { return caches().underWay() == 0; });
    }
    EXPECT_TRUE(caches().owes(kList));
    EXPECT_EQ(caches().read(kList), "before");

    caches().repay(kList);
    waitUntil([&] { return caches().underWay() == 0; });
    EXPECT_EQ(stored(kList.text()), copyOf('b'));
    EXPECT_FALSE(caches().owes(kList));

    {
        const FullDisk full;
        caches().write(kList, copyOf('c'));
        waitUntil([&] { return caches().underWay() == 0; });
    }
    caches().write(kList, copyOf('d'));
    waitUntil([&] { return caches().underWay() == 0; });
    // The 'd' that landed has settled the debt for 'c', so there is nothing to repay and nothing
    // gets under way.
    caches().repay(kList);
    EXPECT_EQ(caches().underWay(), 0U);
    EXPECT_EQ(stored(kList.text()), copyOf('d'));
}

} // namespace
} // namespace kob::test
