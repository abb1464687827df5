#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace kob::bench {

/// The real time that `work` takes, in milliseconds.
template <class Work>
[[nodiscard]] double timed(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

using Samples = std::vector<double>;

/// The milliseconds of a frame on a 60 Hz screen.
constexpr double kFrameBudget = 1000.0 / 60;

[[nodiscard]] inline double mean(const Samples& samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

[[nodiscard]] inline double median(Samples samples)
{
    std::ranges::sort(samples);
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}

} // namespace kob::bench
