#pragma once

#include "measures/figure.h"
#include "measures/rig.h"
#include "phone/stopwatch.h"

#include <benchmark/benchmark.h>

namespace kob::bench {

// Each runs the rounds of `state` once. A round does the app's work and then that of its baseline, so that
// a busy machine slows both alike.

[[nodiscard]] Figures measureFling(benchmark::State& state, Rig& rig);

[[nodiscard]] Figures measureAnswer(benchmark::State& state, Rig& rig);
[[nodiscard]] Figures measureSearch(benchmark::State& state, Rig& rig);
[[nodiscard]] Figures measureRead(benchmark::State& state, Rig& rig);
[[nodiscard]] Figures measureOpening(benchmark::State& state, Rig& rig);

[[nodiscard]] Figures measureLaunch(benchmark::State& state, Rig& rig);
[[nodiscard]] Figures measureRest(benchmark::State& state, Rig& rig);
[[nodiscard]] Figures measureMemory(benchmark::State& state, Rig& rig);

/// Keeps the app's time of this round, and tells Google Benchmark of it.
inline void noteRound(benchmark::State& state, Samples& samples, double milliseconds)
{
    samples.push_back(milliseconds);
    state.SetIterationTime(milliseconds / 1000);
}

} // namespace kob::bench
