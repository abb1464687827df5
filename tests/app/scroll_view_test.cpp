/*
 * Drives a page's scrolling through simulated touches and counted frames, then compares the page's
 * offset, the band's lower edge and the refresh gauge with exact numbers. The first fixture covers
 * drags, glides, bounces and headers; the second opens a page that can be refreshed and counts the
 * refreshes. A press has to come before the moves, and a repeated move adds its step each time, so
 * `move(-16, 3)` drags 48 points.
 */
#include "support/sample_page.h"

namespace kob::test {
namespace {

class Scrolling : public SamplePageTest {
protected:
    [[nodiscard]] ScrollView& view() { return shell().slider(); }
    [[nodiscard]] double bandBottom() { return shell().barre().barra().bottom(); }

    int framesToRest()
    {
        // The limit of 1000 makes a view that never rests fail the comparison instead of hanging
        // the run.
        int frames = 0;
        for (; !view().isAtRest() && frames < 1000; ++frames)
            passFrames(1);
        return frames;
    }

    SamplePage& openWithHeader(std::optional<double> staysInView)
    {
        auto page = std::make_unique<SamplePage>(scene(), kLong);
        page->intest = &page->add<PageHeader>();
        page->intest->setSize({375, 100});
        page->intest->min_h = staysInView;
        return open(std::move(page));
    }
};

TEST_F(Scrolling, ADragBeginsBeyondTheThresholdAndThenCoversTheWholeDistance)
{
    const SamplePage& page = openSample(kLong);
    press();
    move(-6);
    EXPECT_EQ(page.y(), 0);
    move(-1);
    EXPECT_EQ(page.y(), -7);
    move(-1);
    EXPECT_EQ(page.y(), -8);
}

TEST_F(Scrolling, BeyondEitherEndThePageFollowsAtThreeTenthsAndComesBack)
{
    const SamplePage& page = openSample();
    press();
    // Two steps of 50 beyond the top give 100 × 0.3 = 30. The way back counts in full, 30 − 30 =
    // 0, and so does the step of −20 from there. The last step starts beyond the end, so −20 − 100
    // × 0.3 = −50.
    move(50, 2);
    EXPECT_DOUBLE_EQ(page.y(), 30);
    move(-30);
    EXPECT_DOUBLE_EQ(page.y(), 0);
    move(-20);
    EXPECT_DOUBLE_EQ(page.y(), -20);
    move(-100);
    EXPECT_DOUBLE_EQ(page.y(), -50);

    lift();
    user->comeToRest();
    EXPECT_EQ(page.y(), 0);
}

TEST_F(Scrolling, ABounceTakesTwentyMillisecondsAPointWithinItsLimits)
{
    openSample(kLong);
    // Ten points take 200 ms, or 12 frames, and twenty take 400 ms, or 24. Sixty take no longer
    // than twenty, which shows the upper limit; three would need only 60 ms, so their 5 frames
    // show the lower one. Subtracting 1e-3 keeps the time just under a frame's boundary.
    for (const auto& [points, frames] : {std::pair(3, 5), {10, 12}, {20, 24}, {60, 24}}) {
        press();
        move(points / 0.3 - 1e-3);
        stopAndLift();
        passFrames(1);
        EXPECT_EQ(framesToRest(), frames) << points << " points";
    }
}

TEST_F(Scrolling, AFlingOfOnePointAMillisecondGlides275PointsIn40Frames)
{
    const SamplePage& page = openSample(kLong);
    press();
    move(-16, 3);
    lift();

    EXPECT_EQ(framesToRest(), 40);
    EXPECT_NEAR(page.y(), -48 - 275, 1);
}

TEST_F(Scrolling, OneStillFrameKeepsTheSpeedAndASecondEndsIt)
{
    openSample(kLong);
    press();
    move(-200);
    // A step of 200 points in one frame is far faster than 5 points a millisecond, so this is the
    // limit on speed, signed like the movement.
    EXPECT_EQ(view().velocity(), -5);
    passFrames(1);
    EXPECT_EQ(view().velocity(), -5);
    passFrames(1);
    EXPECT_EQ(view().velocity(), 0);
}

TEST_F(Scrolling, APressStopsAGlideOrABounceAndReachesNoControl)
{
    const SamplePage& page = openSample(kLong);
    for (const double speed : {-8, 100}) {
        press();
        move(speed, 2);
        // The slow upward drag must keep its speed to glide, while the pull of 200 points is held
        // still first, so that only the bounce moves the page.
        speed < 0 ? lift() : stopAndLift();
        passFrames(2);

        press(page.second);
        const double stoppedAt = page.y();
        passFrames(30);
        EXPECT_EQ(page.y(), stoppedAt);
        lift();
        user->comeToRest();
    }
    EXPECT_EQ(page.y(), 0);
    EXPECT_THAT(page.taps, testing::IsEmpty());
}

TEST_F(Scrolling, ARebuildLetsAGlideGoOnAndBringsAShortenedPageBackIntoRange)
{
    SamplePage& page = openSample(kLong);
    press();
    move(-16, 3);
    lift();
    passFrames(10);
    page.aggiornaDati();
    user->comeToRest();
    EXPECT_NEAR(page.y(), -48 - 275, 1);

    for (const double length : {800, 700}) {
        page.length = length;
        page.aggiornaDati();
        passFrames(10);
    }
    user->comeToRest();
    EXPECT_DOUBLE_EQ(page.bottom(), kScreenHeight);
    EXPECT_EQ(bandBottom(), kBarHeight) << "so short a page could not bring the band back";
}

TEST_F(Scrolling, TheBandFollowsALongPageAndSettlesByFlickOrElseByPosition)
{
    struct Case {
        double drag, lastStep, bandBottom;
    };
    openSample(kLong);
    dragSlowly(-1000);
    // The order matters, as each case starts where the last left the band. Slow drags settle by
    // position: 64 − 27 − 5 = 32 opens again and 64 − 28 − 5 = 31 closes; likewise 20 + 8 + 4 = 32
    // opens and 20 + 7 + 4 = 31 does not. The final flick closes the band from 48, where position
    // alone would open it.
    for (const Case& c :
         {Case{8, 8, 64}, {-27, -5, 64}, {-28, -5, 20}, {7, 4, 20}, {8, 4, 64}, {-8, -8, 20}}) {
        press();
        move(c.drag);
        move(c.lastStep);
        lift();
        user->wait(1s);
        EXPECT_EQ(bandBottom(), c.bandBottom) << c.drag << ", then " << c.lastStep;
    }

    openSample(kScreenHeight + kBarHeight);
    EXPECT_EQ(bandBottom(), kBarHeight);
    press();
    move(-16, 4);
    lift();
    user->wait(1s);
    EXPECT_EQ(bandBottom(), kBarHeight);
}

TEST_F(Scrolling, AHeaderLeavesWithThePageButIsNotPulledDown)
{
    const PageHeader& header = *openWithHeader(std::nullopt).intest;
    press();
    move(100);
    EXPECT_DOUBLE_EQ(header.screenFrame().top(), kBarHeight);
    move(-330);
    EXPECT_DOUBLE_EQ(header.screenFrame().top(), kBarHeight - 300);
}

TEST_F(Scrolling, APinnedHeaderStaysUnderTheBandThroughRebuildsAndTurns)
{
    SamplePage& page = openWithHeader(100);
    press();
    move(-100, 3);
    stopAndLift();
    user->comeToRest();
    EXPECT_DOUBLE_EQ(page.intest->screenFrame().top(), 20);

    page.aggiornaDati();
    EXPECT_DOUBLE_EQ(page.intest->screenFrame().top(), 20);
    EXPECT_EQ(page.y(), -300);
    user->rotate();
    EXPECT_DOUBLE_EQ(page.intest->screenFrame().top(), kBarHeight);
}

class PullToRefresh : public SamplePageTest {
protected:
    PullToRefresh()
    {
        // The callback must be set before `std::move` gives the page away; after that the fixture
        // keeps only a plain pointer to it.
        auto refreshing = std::make_unique<SamplePage>(scene(), kLong);
        refreshing->aggiorna_funct = [this] { ++refreshes; };
        page = &open(std::move(refreshing));
    }

    /// The first move, from exactly the top, does not count.
    void pull(double distance)
    {
        press({10, 300});
        move(10);
        move(distance);
    }
    void liftAndRest()
    {
        stopAndLift();
        user->comeToRest();
    }

    RefreshGauge& gauge = shell().barre().gauge();
    SamplePage* page = nullptr;
    int refreshes = 0;
};

TEST_F(PullToRefresh, TwoHundredPointsFillTheGaugeAndGoingBackCountsFourfold)
{
    pull(100);
    EXPECT_DOUBLE_EQ(gauge.width(), 375.0 / 2);
    // 100 + 150 is held at 200, a full gauge. The 25 points back then count as 100, leaving 100 of
    // 200, or half the width; without the limit more than half would remain.
    move(150);
    EXPECT_DOUBLE_EQ(gauge.width(), 375);
    move(-25);
    EXPECT_DOUBLE_EQ(gauge.width(), 375.0 / 2);

    liftAndRest();
    EXPECT_EQ(gauge.width(), 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(PullToRefresh, AFullGaugeRefreshesOnceAndRunsUntilThePageIsRebuilt)
{
    pull(200);
    page->aggiornaDati();
    lift();
    EXPECT_EQ(refreshes, 1);
    user->wait(300ms);
    // The full line first empties from the left for 600 ms, then fills from the left for 600 ms,
    // so 300 ms and 900 ms each catch it halfway.
    EXPECT_EQ(gauge.frame(), QRectF(187.5, 21, 187.5, 3));
    user->wait(600ms);
    EXPECT_EQ(gauge.frame(), QRectF(0, 21, 187.5, 3));

    pull(200);
    liftAndRest();
    EXPECT_EQ(refreshes, 1);

    page->aggiornaDati();
    user->wait(1s);
    EXPECT_EQ(gauge.width(), 0);
}

TEST_F(PullToRefresh, ALineThatAPageStartsIsEmptyUntilItFillsFromTheLeft)
{
    scene().setInCarica();
    user->wait(300ms);
    EXPECT_EQ(gauge.width(), 0);
    user->wait(600ms);
    EXPECT_EQ(gauge.frame(), QRectF(0, 21, 187.5, 3));
    user->wait(600ms);
    EXPECT_EQ(gauge.frame(), QRectF(187.5, 21, 187.5, 3));
}

TEST_F(PullToRefresh, TheLineRunsOnOverOtherPagesAndStopsWhenItsOwnIsPopped)
{
    pull(200);
    liftAndRest();
    openSample();
    goBack();
    EXPECT_TRUE(gauge.isRunning());

    goBack();
    pull(200);
    EXPECT_EQ(gauge.width(), 0) << "the home page has nothing to refresh";
}

TEST_F(PullToRefresh, APullThatIsInterruptedRefreshesNothing)
{
    pull(200);
    user->resume();
    liftAndRest();
    EXPECT_EQ(page->y(), 0);

    pull(200);
    openSample();
    liftAndRest();
    EXPECT_EQ(refreshes, 0);
}

} // namespace
} // namespace kob::test
