/*
 * Steps time and reads the alpha of an icon button's first child to check the press fade and the
 * pulse.
 */
#include "support/sample_page.h"

namespace kob::test {
namespace {

class Icon : public SamplePageTest {
protected:
    Icon() { button.setOrigin({100, 300}); }

    double alphaAfter(Duration time)
    {
        user->wait(time);
        return button.children().front()->alpha();
    }

    IconButton& button = creaButtonImageIcon(openSample(), "icon_trash.png", {21, 21});
};

TEST_F(Icon, ThePressedFadeTurnsBackFromWhereItHasGot)
{
    button.funct = [] {};
    press(button);
    EXPECT_DOUBLE_EQ(alphaAfter(100ms), 0.7);
    lift();
    // The way back starts at 0.7, not at the fade's end: 0.775 is a quarter of the distance from
    // 0.7 to 1.
    EXPECT_DOUBLE_EQ(alphaAfter(100ms), 0.775);
    EXPECT_DOUBLE_EQ(alphaAfter(100ms), 1);
}

TEST_F(Icon, ThePulseRunsOnceHoweverOftenItIsStarted)
{
    button.anima();
    user->wait(100ms);
    button.anima();
    for (const double alpha : {0.2, 1.0, 0.2})
        EXPECT_DOUBLE_EQ(alphaAfter(400ms), alpha);

    button.stopPulse();
    EXPECT_EQ(alphaAfter(500ms), 1);
}

} // namespace
} // namespace kob::test
