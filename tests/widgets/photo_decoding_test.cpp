/*
 * Checks that pictures are decoded away from the app's thread and appear once they are ready. Two
 * screenshots make the difference visible: the stage's own draws at once and starts the decoding,
 * while the driver's waits for decodings to end. The tests compare the two and count the jobs
 * under way, which photos and artwork keep on separate workers.
 */
#include "drive/driver.h"
#include "support/pictures.h"
#include "support/waiting.h"
#include "widgets/image_box.h"
#include "widgets/shapes.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace kob::test {
namespace {

// The centres of the three 40-point squares in a 120 by 40 picture.
const QList<QPoint> kSquares{{20, 20}, {60, 20}, {100, 20}};

/// A picture that records whether its failure ever reached it.
class WatchedPicture final : public Image {
public:
    WatchedPicture(Stage& stage, const QString& path, bool& failed)
        : Image(stage, Picture::file(path), {120, 40}), failed_(failed)
    {}

private:
    void decodingFailed() override { failed_ = true; }

    // Refers to a flag of the test, which can thus still be read after the picture has been
    // removed.
    bool& failed_;
};

/// Photos of the documents folder on a screen, with no server.
class PhotoDecodingOffThread : public testing::Test {
protected:
    QString store(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(user.context().documents.write(FileName::outside(name), bytes));
        return user.context().documents.path(FileName::outside(name));
    }
    [[nodiscard]] std::size_t underWay() { return user.context().worker.underWay(); }
    [[nodiscard]] std::size_t artworkUnderWay() { return user.stage().artworkWorker().underWay(); }

    // Members are built in this order and destroyed in reverse: the driver needs the folder's
    // path, the page needs the driver's stage, and the folder is deleted last.
    QTemporaryDir folder;
    Driver user{Settings{.dataFolder = folder.filePath("app")}};
    Group& page = creaGruppo(user.stage().root());
};

TEST_F(PhotoDecodingOffThread, APhotoAppearsOnceDecodedAndOneThatCannotBeLeavesThePlaceholder)
{
    const QString good = store("good.jpg", threeSquares("JPEG"));
    store("damaged.png", threeSquares("PNG").chopped(40));
    ImageBox& first = createRectImageBase(page, user.context(), {120, 40});
    ImageBox& second = createRectImageBase(page, user.context(), {120, 40});
    second.setTop(50);
    first.showFile(FileName::outside("good.jpg"));
    second.showFile(FileName::outside("damaged.png"));

    // The app's thread only hands the work over, so the frame that does so shows neither photo yet.
    EXPECT_NE(colorsAt(user.stage().screenshot(), kSquares), "rgb");
    EXPECT_EQ(underWay(), 2U);

    EXPECT_EQ(colorsAt(user.screenshot(), kSquares), "rgb");
    EXPECT_EQ(first.picture().name, good);
    EXPECT_EQ(second.picture().name, "icon_no_image.png");
}

TEST_F(PhotoDecodingOffThread, ADecodingWhosePageHasGoneIsDroppedWithoutTouchingIt)
{
    const QString damaged = store("damaged.png", threeSquares("PNG").chopped(40));
    // The round in which the page stays proves that the failure does reach a living picture;
    // without it, the unset flag of the second round would mean nothing.
    for (const bool pageStays : {true, false}) {
        Group& shown = creaGruppo(page);
        bool failed = false;
        shown.add<WatchedPicture>(damaged, failed);
        std::ignore = user.stage().screenshot();
        ASSERT_EQ(underWay(), 1U);

        if (!pageStays)
            shown.removeSelf();
        waitUntil([this] { return underWay() == 0; });
        // The worker being idle does not mean that its result has been delivered; handling the
        // events gives it the chance to reach the picture.
        Driver::processEvents();

        EXPECT_EQ(failed, pageStays);
    }
}

TEST_F(PhotoDecodingOffThread, WhileAnotherPhotoIsDecodedTheBoxNeverShowsTheEarlierOne)
{
    QImage green(120, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    QBuffer greenJpeg;
    green.save(&greenJpeg, "JPEG");
    store("a.jpg", threeSquares("JPEG"));
    store("b.jpg", greenJpeg.data());
    ImageBox& box = createRectImageBase(page, user.context(), {120, 40});

    box.showFile(FileName::outside("a.jpg"));
    EXPECT_EQ(colorsAt(user.screenshot(), kSquares), "rgb");
    box.showFile(FileName::outside("b.jpg"));
    // This frame comes before the second photo is decoded, so the box must already have let go of
    // the first.
    EXPECT_NE(colorsAt(user.stage().screenshot(), kSquares), "rgb");
    EXPECT_EQ(colorsAt(user.screenshot(), kSquares), "ggg");
}

TEST_F(PhotoDecodingOffThread, ArtworkIsDecodedElsewhereTheFirstTimeAndThenShownAtOnce)
{
    const Picture logo = Picture::artwork("logo_splash.png");
    const QRectF first(0, 0, 40, 40);
    const QRectF second(0, 50, 40, 40);
    const auto within = [this](const QImage& screen, const QRectF& box) {
        // Boxes are given in points and screenshots in pixels, so the box is scaled before it is
        // cut out.
        const double pixelsPerPoint = screen.width() / user.stage().size().width();
        return screen.copy(QRectF(box.topLeft() * pixelsPerPoint, box.size() * pixelsPerPoint).toRect());
    };
    page.add<Image>(logo, first.size());

    const QImage handedOver = user.stage().screenshot();
    EXPECT_EQ(artworkUnderWay(), 1U);
    const QImage decoded = user.screenshot();
    EXPECT_NE(within(decoded, first), within(handedOver, first));

    page.add<Image>(logo, second.size()).setTop(second.top());
    // The stage's screenshot does not wait, so the second image can match only if the decoded logo
    // was at hand.
    EXPECT_EQ(within(user.stage().screenshot(), second), within(decoded, first));
    EXPECT_EQ(artworkUnderWay(), 0U);
}

TEST_F(PhotoDecodingOffThread, ArtworkChangedWhileTheFormerIsDecodedShowsTheLatterInTheNextScreenshot)
{
    const QRectF changed(0, 0, 40, 40);
    const QRectF alone(0, 50, 40, 40);
    const auto within = [this](const QImage& screen, const QRectF& box) {
        const double pixelsPerPoint = screen.width() / user.stage().size().width();
        return screen.copy(QRectF(box.topLeft() * pixelsPerPoint, box.size() * pixelsPerPoint).toRect());
    };
    const QImage empty = user.stage().screenshot();
    Image& image = page.add<Image>(Picture::artwork("icon_file_unk.png"), changed.size());
    (void)user.stage().screenshot();
    ASSERT_EQ(artworkUnderWay(), 1U);
    // The first icon is still being decoded here. Its late result must not replace the new one,
    // which the second image, given the new icon from the start, serves to compare.
    image.aggiornaImage(Picture::artwork("icon_file_mp4.png"));
    page.add<Image>(Picture::artwork("icon_file_mp4.png"), alone.size()).setTop(alone.top());

    // A screenshot waits for both, although the second began its decoding only as it was drawn.
    const QImage screen = user.screenshot();
    // Rules out that the two areas below match merely because both are still blank.
    EXPECT_NE(within(screen, alone), within(empty, alone));
    EXPECT_EQ(within(screen, changed), within(screen, alone));
}

} // namespace
} // namespace kob::test
