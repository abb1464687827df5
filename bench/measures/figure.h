#pragma once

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

[[nodiscard]] QString markdownTable(const Figures& figures);

} // namespace kob::bench
