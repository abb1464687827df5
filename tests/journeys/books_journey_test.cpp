/*
 * Drives the handbook through the whole app with simulated taps, typing and touches, and reads the
 * results from the texts and frames on the screen. Each test starts at the contents through
 * openHandbook() and goes on into chapters or the search. Frame positions stand in for scrolling:
 * a label that keeps its top shows that the page has not moved.
 */
#include "support/journey_test.h"
#include "widgets/search_field.h"

namespace kob::test {
namespace {

/// Nobody is logged in on these journeys.
class BooksJourney : public JourneyTest {
protected:
    // Starts the app anew each time, so a second call within a test also checks what the app kept
    // from the first run.
    void openHandbook()
    {
        start();
        tap("READ");
        tap("Site Safety Handbook");
    }

    // Enter ends the typing, and the wait lets the slide finish before a caller measures or taps.
    void search(const QString& text)
    {
        tap("icon_lente_white1.png");
        user->type(text);
        user->pressEnter();
        user->wait(kSlide.time);
    }

    /// One touch from the middle of the screen, through these offsets.
    void moveFinger(const std::vector<QPointF>& offsets)
    {
        // Each offset counts from the first touch, not from the previous move: {-6, 0}, {-6, 1}
        // ends 6 to the left and 1 down. The list must not be empty, because the release uses its
        // last entry.
        const QPointF from(180, 300);
        user->press(from);
        for (const QPointF& offset : offsets)
            user->move(from + offset);
        user->wait(100ms);
        user->release(from + offsets.back());
        user->comeToRest();
    }

    [[nodiscard]] bool isOnPage(const QString& title, const QString& label) const
    {
        return shows(title) && shows(label);
    }

    // Gives null while no search field is on the stage, which one test relies on; open the search
    // before using the result.
    [[nodiscard]] SearchField* searchField() { return findObject<SearchField>(user->stage().root()); }
};

TEST_F(BooksJourney, ABookIsReadAcrossChaptersByButtonArrowAndSwipeAndAgainOffline)
{
    openHandbook();
    tap("3. Controlling risk");
    EXPECT_TRUE(isOnPage("Controlling risk", "Page 3/3"));
    // Kept to show below that the next page opens at its top, with its first heading at the same
    // height.
    const double headingTop = frameOf("Before you start").top();

    tap("Next page");
    EXPECT_TRUE(isOnPage("Scaffolds", "Page 1/3"));
    EXPECT_EQ(frameOf("Work at height").top(), headingTop);
    tap("back_arrow2.png");
    EXPECT_TRUE(isOnPage("Controlling risk", "Page 3/3"));
    // A drag to the left goes on to "Scaffolds", page 1/3, and the arrow from there to page 2/3.
    // The drag back and "Prev. page" undo these two steps, the last one across the chapter's
    // border.
    user->drag({300, 300}, {50, 300});
    tap("forward_arrow2.png");
    EXPECT_TRUE(isOnPage("Ladders", "Page 2/3"));
    user->drag({50, 300}, {300, 300});
    tap("Prev. page");
    EXPECT_TRUE(isOnPage("Controlling risk", "Page 3/3"));

    // With the server gone, the restarted app has to find the text and the pictures on the device.
    server.stop();
    openHandbook();
    EXPECT_TRUE(shows("On the ground"));
    tap("On the ground");
    EXPECT_TRUE(shows("site-excavation.jpg"));
    tap("Next page");
    EXPECT_TRUE(shows("site-housekeeping.jpg"));
    // The arrow of the last page is switched off, so the tap must leave the page as it is.
    tap("forward_arrow2_off.png");
    EXPECT_TRUE(isOnPage("Housekeeping", "Page 2/2"));
}

TEST_F(BooksJourney, ATouchEitherScrollsOrTurnsOnePage)
{
    openHandbook();
    tap("Before you start");
    const double top = frameOf("Page 1/3").top();

    // Six sideways and one down is too little to turn the page. The next touch starts upwards, so
    // it scrolls, and the 100 sideways that follow must not turn the page as well.
    moveFinger({{-6, 0}, {-6, 1}});
    moveFinger({{0, -12}, {-50, -60}, {-100, -60}});
    EXPECT_LT(frameOf("Page 1/3").top(), top);

    // Seven sideways come first, so this touch turns the page and its 80 upwards scroll nothing.
    moveFinger({{-7, 0}, {-8, -40}, {-100, -80}, {-150, -80}});
    EXPECT_EQ(frameOf("Page 2/3").top(), top);
}

TEST_F(BooksJourney, ASearchNarrowsTheContentsAndFollowsIntoTheReaderWithTheRealNumbers)
{
    openHandbook();
    // The odd spaces and capitals are deliberate: the text is split into words regardless of case,
    // and one matching word is enough. "four" finds Ladders although nothing contains "xyzzy".
    search(" FOUR  xyzzy");
    EXPECT_TRUE(shows("2."));
    EXPECT_FALSE(shows("1. Scaffolds"));
    EXPECT_FALSE(shows("On the ground"));

    tap("2. Ladders");
    user->wait(kSlide.time);
    EXPECT_TRUE(isOnPage("One out, four up", "Page 2/3"));
    // The reader's box shows the words with single spaces, which tells it from the box of the
    // contents. That one keeps the text as typed and lies above the screen.
    EXPECT_GT(frameOf("FOUR xyzzy").top(), 0);
    EXPECT_LT(frameOf(" FOUR  xyzzy").bottom(), 0);

    tap("Next page");
    user->wait(kSlide.time);
    EXPECT_TRUE(isOnPage("Exclusion zones", "Page 3/3"));
    EXPECT_FALSE(shows("FOUR xyzzy"));

    goBack();
    user->wait(kSlide.time);
    EXPECT_FALSE(shows("1. Scaffolds"));
    tap("icon_close.png");
    tap("1. Scaffolds");
    EXPECT_TRUE(isOnPage("Before you climb", "Page 1/3"));
}

TEST_F(BooksJourney, EachKeystrokeNarrowsTheContentsAgainAndBringsBackWhatItFinds)
{
    openHandbook();
    tap("icon_lente_white1.png");
    // type() replaces the field's text rather than adding to it; "xyzzyfour" would find nothing.
    // No Enter is pressed, so the contents must react to the typing itself.
    user->type("xyzzy");
    EXPECT_FALSE(shows("1. Scaffolds"));
    EXPECT_FALSE(shows("2. Ladders"));
    user->type("four");
    EXPECT_TRUE(shows("2. Ladders"));
    EXPECT_FALSE(shows("1. Scaffolds"));
    user->type("");
    EXPECT_TRUE(shows("1. Scaffolds"));
    EXPECT_TRUE(shows("2. Ladders"));
    EXPECT_LT(frameOf("1. Scaffolds").bottom(), frameOf("2. Ladders").top());
}

TEST_F(BooksJourney, ADragOnTheOverlayOfTheSearchBeingTypedLeavesThePageStill)
{
    openHandbook();
    const double top = frameOf("1. Scaffolds").top();
    // Leaves the finger down, so that the position is read in the middle of the drag. The first
    // use shows that the contents do follow; without it, the equality at the end would prove
    // little.
    const auto dragDown = [this] {
        user->press({180, 300});
        for (const double y : {320, 400, 500})
            user->move({180, y});
    };
    dragDown();
    ASSERT_GT(frameOf("1. Scaffolds").top(), top) << "the contents follow a finger";
    user->release({180, 500});
    user->comeToRest();

    tap("icon_lente_white1.png");
    ASSERT_TRUE(searchField()->isEditing());
    dragDown();
    EXPECT_EQ(frameOf("1. Scaffolds").top(), top);
}

TEST_F(BooksJourney, TheReadersSearchNarrowsThePageAndItsBoxFollowsTheWidthAndGoesWithThePage)
{
    openHandbook();
    tap("2. Protective equipment");
    search("daily");
    EXPECT_TRUE(shows("Look after it"));
    EXPECT_FALSE(shows("Dress for the job"));

    user->rotate();
    EXPECT_EQ(searchField()->width(), user->stage().size().width());

    user->comeToRest();
    tap("daily");
    // A text of blanks holds no words to look for, so the whole page returns.
    user->type(" ");
    EXPECT_TRUE(shows("Dress for the job"));

    goBack();
    user->wait(kSlide.time);
    // The field belonged to the reader's page and has to go with it; the contents were not
    // searched here, so no other field exists.
    EXPECT_EQ(searchField(), nullptr);
    tap("1. Welcome to site");
    EXPECT_TRUE(shows("Page 1/3"));
}

} // namespace
} // namespace kob::test
