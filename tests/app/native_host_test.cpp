/*
 * Tests what the app asks of the device around it: quitting, taking photos and opening documents.
 * Each test starts as a manager on a simulated Android device, and photo requests go through a
 * helper that waits briefly for the answer.
 */
#include "state/shared_file.h"
#include "support/journey_test.h"
#include "widgets/open_file.h"
#include "widgets/photo_flow.h"

#include <QDir>

namespace kob::test {
namespace {

class NativeHostTest : public JourneyTest {
protected:
    NativeHostTest() { startAs(server::kManager, "android"); }

    std::optional<NewPhoto> ask(PhotoSource source)
    {
        std::optional<NewPhoto> answer;
        const Tag asker;
        askForPhoto(scene(), source, wanted, asker, [&](const NewPhoto& photo) { answer = photo; });
        // An empty result means that no photo was reported within these 100 ms.
        user->wait(100ms);
        return answer;
    }

    const FileName wanted = FileName::outside("register.jpg");
};

TEST_F(NativeHostTest, BackAtHomeQuitsOnAndroidOnly)
{
    goBack();
    EXPECT_TRUE(user->system().hasQuit);

    startAs(server::kManager, "iphone");
    goBack();
    EXPECT_FALSE(user->system().hasQuit);
}

TEST_F(NativeHostTest, ASecondPhotoOfOneNameLeavesTheFirstUntilItIsKept)
{
    const QByteArray first = preparePhoto(Qt::red);
    ASSERT_TRUE(ask(PhotoSource::Library));
    const QByteArray second = preparePhoto(Qt::blue);
    auto retaken = ask(PhotoSource::Camera);
    ASSERT_TRUE(retaken);

    // Both photos were asked for under the same name, yet the file keeps the first one's bytes
    // until saveWith runs.
    EXPECT_EQ(stored(wanted.text()), first);
    ASSERT_TRUE(retaken->saveWith(context().documents, retaken->name, [] { return true; }));
    EXPECT_EQ(stored(wanted.text()), second);
}

TEST_F(NativeHostTest, NoPhotoIsAnsweredWithoutACameraOrAfterAFailedWrite)
{
    EXPECT_FALSE(ask(PhotoSource::Camera));
    EXPECT_EQ(alertMessage(), "This device does not have a camera.");
    user->answer("OK");

    // The photo itself is available this time, but without the folder it cannot be written.
    ASSERT_TRUE(QDir(folder.filePath("app/documents")).removeRecursively());
    preparePhoto();
    EXPECT_FALSE(ask(PhotoSource::Library));
    EXPECT_EQ(alertMessage(), "The data could not be saved");
}

TEST_F(NativeHostTest, FetchesTheSharedDocumentsAndOpensNothingButTheFolder)
{
    const SharedFile file = sharedFiles(context().stores).at(0);
    EXPECT_EQ(stored(file.localName().text()), server.file(file.serverPath()));

    openDocument(scene(), file);
    // None of these names may open anything, so the list below holds just the file opened before
    // them.
    for (const char* other : {"missing.pdf", "../key", "login.json", ""})
        context().host.sendMessage("pdfOpen", other);
    EXPECT_EQ(user->system().openedFiles, QStringList{context().documents.path(file.localName())});
}

} // namespace
} // namespace kob::test
