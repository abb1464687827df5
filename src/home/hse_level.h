#pragma once

namespace kob {

/// A manager's monthly HSE score runs from 0 to this.
constexpr double kHighestHseScore = 100;

struct HseLevel {
    double lowerBound;
    const char* name;
    const char* icon;
};

/// The highest level whose lower bound the score reaches, and at least the first.
[[nodiscard]] const HseLevel& hseLevelOf(double score);

} // namespace kob
