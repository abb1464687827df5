#include "platform/files.h"
#include "support/waiting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace kob::test {
namespace {

using Mode = BackgroundSyncs::Mode;

class Syncs : public testing::TestWithParam<Mode> {
protected:
    /// Waits for the outcome, which comes at once where the syncs are not in the background.
    bool outcomeOf(BackgroundSyncs::Ticket ticket)
    {
        std::optional<bool> outcome = syncs.outcome(ticket);
        if (GetParam() == Mode::AtOnce) {
            EXPECT_TRUE(outcome.has_value());
        }
        waitUntil([&] { return outcome || (outcome = syncs.outcome(ticket)); });
        EXPECT_EQ(syncs.outcome(ticket), std::nullopt) << "an outcome is told once";
        return *outcome;
    }

    QTemporaryDir folder;
    BackgroundSyncs syncs{GetParam()};
};

TEST_P(Syncs, EndWellForAnOpenFileAndItsFolderAndFailForWhatIsNotThere)
{
    QFile file(folder.filePath("written"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("content"), 7);
    ASSERT_TRUE(file.flush());

    EXPECT_TRUE(outcomeOf(syncs.syncContent(file.handle())));
    EXPECT_TRUE(outcomeOf(syncs.syncFolderOf(file.fileName())));

    constexpr int kNoOpenFile = std::numeric_limits<int>::max();
    EXPECT_FALSE(outcomeOf(syncs.syncContent(kNoOpenFile)));
    EXPECT_FALSE(outcomeOf(syncs.syncFolderOf(folder.filePath("missing/file"))));
}

TEST_P(Syncs, LetAnAtomicFileTakeItsNameWhole)
{
    AtomicFile file(folder.filePath("kept"), folder.path());
    file.write("whole");
    file.startSync(syncs);
    if (GetParam() == Mode::AtOnce) {
        EXPECT_FALSE(file.isSyncing());
    }
    waitUntil([&] { return !file.isSyncing(); });
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFile(folder.filePath("kept")), "whole");
}

INSTANTIATE_TEST_SUITE_P(, Syncs, testing::Values(Mode::InTheBackground, Mode::AtOnce), [](const auto& info) {
    return info.param == Mode::AtOnce ? "AtOnce" : "InTheBackground";
});

} // namespace
} // namespace kob::test
