#pragma once

#include "phone/stopwatch.h"

#include <QString>

#include <optional>
#include <vector>

namespace kob::bench {

/// The most that a figure may be.
struct Target {
    enum class Kind { TimesBaseline, AboveBaseline, Absolute };

    Kind kind;
    double limit;
};

/// A row of the final table.
struct Figure {
    QString work;
    double value = 0;
    QString unit = "ms";
    /// What it is held against; empty if there is nothing.
    QString baselineWork;
    double baseline = 0;
    std::optional<Target> target;
};

using Figures = std::vector<Figure>;

/// Every frame of a scenario, over all its rounds, each timed on its own.
struct Frames {
    QString work;
    Samples times;
};

/// What a measure gives: rows of both tables.
struct Results {
    Figures figures;
    std::vector<Frames> frames;
};

[[nodiscard]] QString markdownTable(const Figures& figures);
/// The mean frame, the longest and those over the 16.7 ms of a 60 Hz screen, for each scenario.
[[nodiscard]] QString markdownTable(const std::vector<Frames>& frames);

} // namespace kob::bench
