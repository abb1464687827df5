#pragma once

#include <algorithm>
#include <chrono>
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

[[nodiscard]] inline double median(Samples samples)
{
    std::ranges::sort(samples);
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}

} // namespace kob::bench
