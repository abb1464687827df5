/*
 * Checks who owns a finger: the control it went down on, the page that scrolls, or neither. The
 * tests start on a long page, move a finger to absolute points through `user` or by vertical steps
 * through the fixture, and then read which taps the page recorded and how far it scrolled.
 */
#include "support/sample_page.h"

#include <QTest>

namespace kob::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public SamplePageTest {
protected:
    SamplePage& page = openSample(kLong);
};

TEST_F(Touches, AControlFollowsTheFingerOutAndInAndActsOnlyOnAReleaseInside)
{
    const QPointF outside(5, page.first.center().y());
    press(page.first);
    EXPECT_TRUE(page.first.isOn());
    user->move(outside);
    EXPECT_FALSE(page.first.isOn());
    user->release(outside);
    EXPECT_THAT(page.taps, IsEmpty());

    press(page.first);
    user->move(outside);
    // Ten points up from the press is still within the limit, so the control is on again instead
    // of losing the finger to the page.
    move(-10);
    EXPECT_TRUE(page.first.isOn());
    lift();
    EXPECT_FALSE(page.first.isOn());
    EXPECT_THAT(page.taps, ElementsAre("FIRST"));
}

TEST_F(Touches, BeyondTenPointsThePageTakesOverFromThere)
{
    press(page.first);
    move(-11);
    EXPECT_FALSE(page.first.isOn());
    EXPECT_EQ(page.y(), 0);
    // The eleven points that made the page take over are not scrolled: only these three count, so
    // y is -3, not -14.
    move(-3);
    EXPECT_EQ(page.y(), -3);
    lift();
    EXPECT_THAT(page.taps, IsEmpty());
}

TEST_F(Touches, TheBarShieldsThePageBeneathIt)
{
    dragSlowly(-70);
    user->tap(page.first.screenFrame().center());
    user->drag({100, 50}, {100, 300});
    EXPECT_THAT(page.taps, IsEmpty());
    EXPECT_EQ(page.y(), -70);
}

TEST_F(Touches, ASecondFingerIsIgnoredWhileTheFirstOwnsAControlOrThePage)
{
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
    // A sequence sends its event when the temporary dies at the end of the statement, so each
    // statement below is one touch event.
    const auto fingers = [&] { return QTest::touchEvent(&user->stage().window(), glass.get()); };
    const QPoint second = page.second.center().toPoint();

    for (const QPoint first : {page.first.center().toPoint(), QPoint(10, 400)}) {
        fingers().press(1, first);
        fingers().stationary(1).press(2, second);
        fingers().stationary(1).release(2, second);
        fingers().stationary(1).press(2, {10, 600});
        fingers().stationary(1).move(2, {10, 500});
        fingers().stationary(1).release(2, {10, 500});
        fingers().release(1, first);
        user->comeToRest();
    }
    EXPECT_THAT(page.taps, ElementsAre("FIRST"));
    EXPECT_EQ(page.y(), 0);
}

TEST_F(Touches, AnInterruptedPressRunsNoActionAndBlocksNoLaterOne)
{
    // Removing the control comes last, because a later round could not press it. Two turns restore
    // the orientation, so that the lift falls on the same place.
    const Action interruptions[] = {[&] { user->resume(); }, [&] { user->rotate(), user->rotate(); },
                                    [&] { openSample(), goBack(); }, [&] { page.first.removeSelf(); }};
    for (const Action& interrupt : interruptions) {
        press(page.first);
        interrupt();
        lift();
        tap("SECOND");
        EXPECT_THAT(std::exchange(page.taps, {}), ElementsAre("SECOND"));
    }
}

TEST_F(Touches, APressAfterALostReleaseStartsAfresh)
{
    press(page.first);
    tap("SECOND");
    EXPECT_FALSE(page.first.isOn());
    EXPECT_THAT(page.taps, ElementsAre("SECOND"));
}

} // namespace
} // namespace kob::test
