/*
 * Runs the measures of a table through Google Benchmark and prints their collected results as two
 * Markdown tables. One rig is shared by all measures, and each appends its rows to a common
 * result, so the tables follow the order of the list. An exception that reaches `main` ends the
 * program with a message and no tables.
 */
#include "measures/measures.h"
#include "phone/phone.h"

#include <QGuiApplication>

#include <iostream>

using namespace kob::bench;

namespace {

struct Measure {
    const char* name;
    Results (*run)(benchmark::State&, Rig&);
    int rounds;
};

constexpr Measure kMeasures[] = {
    {"fling", measureFling, 15},
    {"photos", measurePhotos, 3},
    {"answer", measureAnswer, 60},
    {"search", measureSearch, 30},
    {"opening", measureOpening, 5},
    {"viewer", measureViewer, 5},
    {"read", measureRead, 15},
    {"landing", measureReadDuringFling, 10},
    {"documents", measureDocumentReads, 10},
    {"launch", measureLaunch, 7},
    {"login", measureLogin, 3},
    {"rest", measureRest, 1},
    {"memory", measureMemory, 1},
};

} // namespace

int main(int argc, char** argv)
try {
    // Takes the library's own flags out of the arguments; what is left over is refused.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    Phone::prepareProcess(Phone::kPixelsPerPoint);
    const QGuiApplication application(argc, argv);

    Rig rig;
    Results all;
    for (const Measure& measure : kMeasures) {
        // Holds references to the rig, the results and an element of the static list, which all
        // outlive the run below.
        const auto run = [&](benchmark::State& state) {
            Results results = measure.run(state, rig);
            std::ranges::move(results.figures, std::back_inserter(all.figures));
            std::ranges::move(results.frames, std::back_inserter(all.frames));
        };
        // The fixed count stops the library from calling a measure repeatedly to find one, which
        // would add its rows again. The time of a round is the one given to `noteRound`.
        benchmark::RegisterBenchmark(measure.name, run)
            ->Iterations(measure.rounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    std::cout << '\n'
              << markdownTable(all.figures).toStdString() << '\n'
              << markdownTable(all.frames).toStdString();
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
