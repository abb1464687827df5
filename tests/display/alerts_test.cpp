/*
 * Checks how alerts queue, who may confirm them and what they keep from the page beneath. The
 * fixture opens a sample page first; the tests then show alerts over it and answer them by key, by
 * back or by tapping a button found in a screenshot.
 */
#include "support/sample_page.h"

#include <QImage>

namespace kob::test {
namespace {

class AlertQueue : public SamplePageTest {
protected:
    /// Taps the left or the right half of the alert's bottom row, which it finds by its white.
    void tapButtonAt(int x)
    {
        const QImage screen = user->screenshot();
        int y = screen.height() - 1;
        // Searching upwards from the bottom edge, the first white pixel in the column is the
        // alert's lower edge, and the tap lands 20 points above it.
        while (y > 0 && screen.pixelColor(x, y) != Qt::white)
            --y;
        user->tap(QPointF(x, y - 20));
    }

    const Alert question{"Delete", "Really?", {"Yes", "No"}};
    Alerts& alerts = scene().alerts();
    SamplePage& page = openSample();
    int confirmed = 0;
};

TEST_F(AlertQueue, AlertsShowInTurnAndARepeatedFailureOnce)
{
    for (const char* message : {"first", "second", "first"})
        alerts.show({"Error", message});

    EXPECT_EQ(alertMessage(), "first");
    user->pressEnter();
    EXPECT_EQ(alertMessage(), "second");
    goBack();
    EXPECT_EQ(alertMessage(), "");
    EXPECT_TRUE(shell().isOnTop(page));
}

TEST_F(AlertQueue, OnlyTheFirstButtonConfirmsAndOnlyWhileTheAskerIsThere)
{
    // Four equal questions all queue, unlike repeated failures. The answers are right button,
    // back, left button, and left button once the asker is gone; only the third counts.
    for (int i = 0; i < 4; ++i)
        alerts.confirm(page.first, question, [this] { ++confirmed; });

    tapButtonAt(250);
    user->pressBack();
    EXPECT_EQ(confirmed, 0);
    tapButtonAt(120);
    EXPECT_EQ(confirmed, 1);
    page.first.removeSelf();
    tapButtonAt(120);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(alertMessage(), "");
}

TEST_F(AlertQueue, NoTouchReachesThePageBeneathNotEvenOneUnderWay)
{
    press(page.first);
    alerts.show(question);
    lift();
    tap("SECOND");
    user->answer("No");
    EXPECT_THAT(page.taps, testing::IsEmpty());

    tap("FIRST");
    EXPECT_THAT(page.taps, testing::ElementsAre("FIRST"));
}

} // namespace
} // namespace kob::test
