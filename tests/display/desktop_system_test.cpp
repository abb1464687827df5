/*
 * Exercises the desktop's photo chooser and its refusals against a temporary home folder. A test
 * puts a file there, opens the chooser and taps the first thumbnail; the callback stores the bytes
 * in `photo`, which stays empty if nothing was chosen.
 */
#include "display/desktop_system.h"
#include "display/native_view_test.h"

#include <QDir>

namespace kob::test {
namespace {

class DesktopSystemTest : public NativeViewTest {
protected:
    /// The chooser opens in the home folder, which holds nothing but a test's picture.
    DesktopSystemTest()
    {
        QDir().mkpath(folder.filePath("home"));
        // Member initialisers run before this body, so `home` already holds the real value that
        // the destructor puts back.
        qputenv("HOME", folder.filePath("home").toUtf8());
    }
    ~DesktopSystemTest() override { qputenv("HOME", home); }

    void openChooser()
    {
        system.requestPhoto(PhotoSource::Library, asker, [this](const QByteArray& jpeg) { photo = jpeg; });
    }

    [[nodiscard]] bool isModalOpen() { return !user->stage().modalLayer().children().empty(); }

    static constexpr QPoint kFirstThumbnail{38, 84};
    const QByteArray home = qgetenv("HOME");
    DesktopSystem system{user->stage()};
    Tag asker;
    QByteArray photo;
};

TEST_F(DesktopSystemTest, AChosenPngArrivesAsAJpegAndBackGivesUp)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Treated as a URL, this name would be cut at `#` or `?` and have `%41` turned into `A`. The
    // capital extension must be recognised too.
    ASSERT_TRUE(picture.save(folder.filePath("home/città #1? %41.PNG")));

    openChooser();
    user->pressBack();
    EXPECT_FALSE(isModalOpen());
    EXPECT_TRUE(photo.isEmpty());

    openChooser();
    awaitColor(kFirstThumbnail, Qt::red);
    user->tap(kFirstThumbnail);
    EXPECT_FALSE(isModalOpen());
    EXPECT_EQ(QImage::fromData(photo, "jpeg").size(), picture.size());
}

TEST_F(DesktopSystemTest, AChosenFileThatIsNoPictureIsRefused)
{
    write("home/notes.jpg", "Not a picture");
    openChooser();
    // Tapping is repeated until the alert appears, because the row may not be there yet at the
    // first attempt.
    waitUntil([this] {
        std::ignore = user->stage().screenshot(); // The list makes its rows when it is drawn.
        user->tap(kFirstThumbnail);
        return !alertMessage().isEmpty();
    });
    EXPECT_EQ(alertMessage(), "This file cannot be used as a photo.");
    EXPECT_TRUE(photo.isEmpty());
}

TEST_F(DesktopSystemTest, WithoutOpenGlNoVideoOrCameraIsShown)
{
    system.playVideo(folder.filePath("film.mp4"));
    system.requestPhoto(PhotoSource::Camera, asker, {});
    EXPECT_FALSE(isModalOpen());
    EXPECT_FALSE(system.has(PhotoSource::Camera));
}

} // namespace
} // namespace kob::test
