/*
 * Looks a score up in a table that must stay sorted by rising lower bound.
 */
#include "home/hse_level.h"

#include <algorithm>

namespace kob {
namespace {

constexpr HseLevel kLevels[] = {
    {0, "Zombie", "hse_zombie.png"},
    {10, "Dying", "hse_dying.png"},
    {20, "Low", "hse_low.png"},
    {25, "Fresh Fish", "hse_fresh_fush.png"},
    {35, "Warm-Up", "hse_warm_up.png"},
    {55, "Veteran", "hse_veteran.png"},
    {85, "HSE Champion", "hse_champion.png"},
    {kHighestHseScore, "HSE Safety Ranger", "hse_ranger.png"},
};

} // namespace

const HseLevel& hseLevelOf(double score)
{
    // A score of 30 finds the bound 35 and steps back to 25. Raising negatives to 0 keeps that
    // step inside the table.
    return *std::prev(std::ranges::upper_bound(kLevels, std::max(score, 0.0), {}, &HseLevel::lowerBound));
}

} // namespace kob
