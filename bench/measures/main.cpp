#include "measures/measures.h"
#include "phone/phone.h"

#include <QGuiApplication>

#include <iostream>

using namespace kob::bench;

namespace {

struct Measure {
    const char* name;
    Figures (*run)(benchmark::State&, Rig&);
    int rounds;
};

constexpr Measure kMeasures[] = {
    {"fling", measureFling, 15},  {"answer", measureAnswer, 60},  {"search", measureSearch, 60},
    {"read", measureRead, 15},    {"launch", measureLaunch, 11},  {"rest", measureRest, 1},
    {"memory", measureMemory, 1}, {"opening", measureOpening, 5},
};

} // namespace

int main(int argc, char** argv)
try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    Phone::prepareProcess(Phone::kPixelsPerPoint);
    const QGuiApplication application(argc, argv);

    Rig rig;
    Figures figures;
    for (const Measure& measure : kMeasures) {
        const auto run = [&](benchmark::State& state) {
            std::ranges::move(measure.run(state, rig), std::back_inserter(figures));
        };
        benchmark::RegisterBenchmark(measure.name, run)
            ->Iterations(measure.rounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    std::cout << '\n' << markdownTable(figures).toStdString();
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
