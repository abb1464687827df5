/*
 * Follows pictures from the test server through the cache folder into image boxes. Each test makes
 * boxes with boxFor(), lets shownBy() draw them and finish their downloads, and compares the name
 * shown, the cached file and the number of requests. Faults and damaged files check that the
 * placeholder takes over and that no bad file stays in the cache.
 */
#include "support/pictures.h"
#include "support/screen_test.h"
#include "support/settling.h"
#include "widgets/image_box.h"

namespace kob::test {
namespace {

constexpr auto kPlaceholder = "icon_no_image.png";

class ServerPicture : public SceneTest {
protected:
    ServerPicture() { server.putFile("/p/a.png", threeSquares("PNG")); }

    ImageBox& boxFor(const QString& path, const QString& defaultImage = {})
    {
        return createImageFromURL(user->stage().root(), context(), path, cachedPictureName(path), {120, 40},
                                  defaultImage);
    }
    /// What the box shows once it has been drawn and its downloads have ended and taken their names.
    QString shownBy(const ImageBox& box)
    {
        std::ignore = user->screenshot();
        settle(context());
        user->wait(context().clock.frameLength());
        std::ignore = user->screenshot();
        // A picture from a file is named by its full path, so the name is cut to its last part for
        // comparison.
        return getFileFromUrl(box.picture().name);
    }
    [[nodiscard]] std::size_t requests() const { return server.requests("/p/").size(); }
};

TEST_F(ServerPicture, IsDownloadedOnceAndThenComesFromItsCacheAtOnce)
{
    boxFor("/p/a.png").removeSelf();
    const ImageBox& box = boxFor("/p/a.png", "free_area_back.png");
    EXPECT_EQ(box.picture().name, "free_area_back.png");
    EXPECT_EQ(shownBy(box), "a.png");
    EXPECT_EQ(colorsAt(user->screenshot(), {{20, 20}, {60, 20}, {100, 20}}), "rgb");

    boxFor("/p/a.png");
    EXPECT_EQ(count("a.png"), 2);
    // An empty path ends at the general placeholder, not at the default image passed in.
    EXPECT_EQ(shownBy(boxFor("", "free_area_back.png")), kPlaceholder);
    EXPECT_EQ(requests(), 1);
}

TEST_F(ServerPicture, AFailedDownloadLeavesThePlaceholderAndNoFileUntilItIsAskedForAgain)
{
    ImageBox& box = boxFor("");
    // A download cut short must leave no partial file either. The second round asks again because
    // aggiornaUrl() is called again, even with the same path.
    for (const Fault& fault : {Fault::status(404), Fault::cutShort()}) {
        server.fail("/p/", fault);
        box.aggiornaUrl("/p/a.png");
        EXPECT_EQ(shownBy(box), kPlaceholder);
        EXPECT_EQ(stored("a.png"), std::nullopt);
    }
    server.heal();
    box.aggiornaUrl("/p/a.png");
    EXPECT_EQ(shownBy(box), "a.png");
}

TEST_F(ServerPicture, ACacheFileThatHoldsNoPictureIsFetchedAgainAndGoesEvenIfThatFails)
{
    for (const QByteArray& damaged : {QByteArray("<h1>Error</h1>"), threeSquares("PNG").chopped(40)}) {
        ASSERT_TRUE(context().documents.write(FileName::outside("a.png"), damaged));
        EXPECT_EQ(shownBy(boxFor("/p/a.png")), "a.png");
        EXPECT_EQ(stored("a.png"), threeSquares("PNG"));

        // The second half repeats the damage while the server fails: the bad file must go although
        // nothing replaces it.
        ASSERT_TRUE(context().documents.write(FileName::outside("a.png"), damaged));
        server.fail("/p/", Fault::status(503));
        EXPECT_EQ(shownBy(boxFor("/p/a.png")), kPlaceholder);
        EXPECT_EQ(stored("a.png"), std::nullopt);
        server.heal();
    }
}

TEST_F(ServerPicture, OneThatIsDamagedOnTheServerIsNotFetchedForEver)
{
    server.putFile("/p/a.png", threeSquares("PNG").chopped(40));
    const ImageBox& box = boxFor("/p/a.png");
    // Each look draws the box twice, yet the damaged download must not be requested again.
    for (int look = 0; look < 3; ++look)
        EXPECT_EQ(shownBy(box), kPlaceholder);
    EXPECT_EQ(requests(), 1);
}

TEST_F(ServerPicture, OneThatHasLongBeenOutOfSightGivesUpItsPixelsAndIsReadAgainWhenItReturns)
{
    constexpr int kMoreThanAreKept = 40;
    ASSERT_TRUE(context().documents.write(FileName::outside("a.png"), threeSquares("PNG")));
    std::vector<ImageBox*> boxes;
    for (int i = 0; i < kMoreThanAreKept; ++i) {
        ImageBox& box = *boxes.emplace_back(&boxFor("/p/a.png"));
        box.setSize({900, 300});
        shownBy(box);
        box.setTop(-1000);
    }
    const auto colorsOf = [this](ImageBox& box) {
        box.setTop(0).toFront();
        return colorsAt(user->screenshot(), {{150, 150}, {350, 150}});
    };

    // Changing the file behind the boxes shows where their pixels come from: red and green mean
    // they were still in memory, blue that the file was read again. At 900 wide each square covers
    // 300, so x = 150 and x = 350 fall in the first and second.
    QImage blue(120, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(context().documents.path(FileName::outside("a.png"))));
    EXPECT_EQ(colorsOf(*boxes[kMoreThanAreKept - 2]), "rg");
    EXPECT_EQ(colorsOf(*boxes.front()), "bb");
}

TEST_F(ServerPicture, ARetargetedBoxNeverShowsTheEarlierPicture)
{
    ImageBox& box = boxFor("/p/a.png");
    // The box turns to another path before it is first drawn, but the earlier download still ends
    // up whole in the cache.
    box.aggiornaUrl("/p/missing.png");
    EXPECT_EQ(shownBy(box), kPlaceholder);
    EXPECT_EQ(stored("a.png"), threeSquares("PNG"));
}

} // namespace
} // namespace kob::test
