/*
 * Checks hseLevelOf at each lower bound and just beneath it, where a wrong comparison would show,
 * and with a negative score, which still has a level.
 */
#include "home/hse_level.h"

#include <gtest/gtest.h>

namespace kob::test {
namespace {

TEST(HseLevel, BeginsExactlyAtItsLowerBound)
{
    const std::pair<double, const char*> cases[] = {
        {-3, "Zombie"},
        {9.99, "Zombie"},
        {10, "Dying"},
        {19.9, "Dying"},
        {20, "Low"},
        {24.9, "Low"},
        {25, "Fresh Fish"},
        {34.9, "Fresh Fish"},
        {35, "Warm-Up"},
        {54.9, "Warm-Up"},
        {55, "Veteran"},
        {84.9, "Veteran"},
        {85, "HSE Champion"},
        {99.9, "HSE Champion"},
        {100, "HSE Safety Ranger"},
    };
    // Compares the text; EXPECT_EQ would compare pointers.
    for (const auto& [score, name] : cases)
        EXPECT_STREQ(hseLevelOf(score).name, name) << score;
}

} // namespace
} // namespace kob::test
