/*
 * Feeds a table of hardware descriptions to `Device` and checks the layout values it derives from
 * them. The sizes expected are in points, not pixels.
 */
#include "platform/device.h"
#include "support/values.h"

namespace kob::test {
namespace {

TEST(Device, ItsClassGivesTheContentAreaFrameRateAndPictures)
{
    // 750 x 1334 pixels at 2 per point give 375 x 667. The Android phone has 720 / 320 = 2.25
    // pixels per point, so its height is 1280 / 2.25 = 568.89 and its status bar 45 / 2.25 = 20.
    const struct {
        Hardware hardware;
        QSizeF content;
        int frameRate;
        // Not a matter of pixels per point alone: the iPad and the first iPhone both have 2, yet
        // get different suffixes.
        const char* suffix;
        bool tablet;
        double statusBar;
    } cases[] = {
        {{"iPad", "iPad7,5", "iPhone OS", "", {1536, 2048}, {}, 40}, {768, 1024}, 60, "@3x", true, 20},
        {{"iPhone", "iPhone7,2", "iPhone OS", "", {750, 1334}, {}, 40}, {375, 667}, 60, "@2x", false, 20},
        {{"iPhone", "iPhone8,1", "iPhone OS", "", {1242, 2208}, {}, 60}, {414, 736}, 60, "@3x", false, 20},
        {{"iPhone", "iPhone6,1", "iPhone OS", "", {640, 1136}, {}, 40}, {320, 568}, 60, "@2x", false, 20},
        {{"iPhone", "iPhone10,3", "iPhone OS", "", {960, 1920}, {}, 60}, {320, 640}, 30, "@3x", false, 20},
        {{"Phone", "arm", "Android", "", {720, 1280}, 320, 45}, {320, 568.89}, 60, "@2x", false, 20},
        {{"Tab", "arm", "Android", "", {800, 1280}, 160, 24}, {600, 960}, 60, "@15x", true, 0},
        {{"Tab", "arm", "Android", "", {800, 1280}, 160, 24, true}, {320, 512}, 60, "@3x", true, 0},
        // Exactly 7.5 inches: a large screen, but no tablet.
        {{"Tab", "arm", "Android", "", {720, 960}, 160, 24}, {540, 720}, 60, "@15x", false, 0},
    };
    for (const auto& expected : cases) {
        const Device device(expected.hardware);
        // The row's index, which a failure then reports. It works because `expected` is a
        // reference into the array.
        SCOPED_TRACE(&expected - cases);
        // The table gives 568.89 rounded to two places.
        EXPECT_NEAR(device.contentSize().width(), expected.content.width(), 0.01);
        EXPECT_NEAR(device.contentSize().height(), expected.content.height(), 0.01);
        EXPECT_EQ(device.frameRate(), expected.frameRate);
        EXPECT_EQ(device.pictureSuffix(device.pixelsPerPoint()), expected.suffix);
        EXPECT_EQ(device.isTablet(), expected.tablet);
        EXPECT_DOUBLE_EQ(device.sb_height(), expected.statusBar);
    }
}

} // namespace
} // namespace kob::test
