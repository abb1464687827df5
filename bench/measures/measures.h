#pragma once

#include "measures/figure.h"
#include "measures/rig.h"
#include "phone/stopwatch.h"

#include <benchmark/benchmark.h>

namespace kob::bench {

// Each runs the rounds of `state` once. A round does the app's work and then that of its baseline, so that
// a busy machine slows both alike.

[[nodiscard]] Results measureFling(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measurePhotos(benchmark::State& state, Rig& rig);

[[nodiscard]] Results measureAnswer(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureSearch(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureOpening(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureViewer(benchmark::State& state, Rig& rig);

[[nodiscard]] Results measureRead(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureReadDuringFling(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureDocumentReads(benchmark::State& state, Rig& rig);

[[nodiscard]] Results measureLaunch(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureLogin(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureRest(benchmark::State& state, Rig& rig);
[[nodiscard]] Results measureMemory(benchmark::State& state, Rig& rig);

/// Keeps the app's time of this round, and tells Google Benchmark of it.
inline void noteRound(benchmark::State& state, Samples& samples, double milliseconds)
{
    samples.push_back(milliseconds);
    state.SetIterationTime(milliseconds / 1000);
}

/// Appends the frames of a round to those of the rounds before.
inline void keep(Samples& all, const Samples& more)
{
    all.insert(all.end(), more.begin(), more.end());
}

} // namespace kob::bench
