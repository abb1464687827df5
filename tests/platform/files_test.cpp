/*
 * Checks that an `AtomicFile` appears under its name only when committed, and that syncing a
 * folder tells success from failure.
 */
#include "platform/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kob::test {
namespace {

TEST(Files, AnAtomicFileTakesItsNameWholeOnceSynced)
{
    QTemporaryDir folder;
    AtomicFile file(folder.filePath("kept"), folder.path());
    file.write("whole");
    ASSERT_TRUE(file.sync());
    // Synced bytes are not yet visible under the final name.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("kept")));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFile(folder.filePath("kept")), "whole");

    EXPECT_TRUE(syncFolderOf(folder.filePath("kept")));
    EXPECT_FALSE(syncFolderOf(folder.filePath("missing/file")));
}

} // namespace
} // namespace kob::test
