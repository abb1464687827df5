#pragma once

#include "inspections/totals.h"
#include "widgets/texts.h"

namespace kob {

/// The sheet's three lines of totals, set against the right.
class TotalsLines final : public Group {
public:
    explicit TotalsLines(Stage& stage);

    /// Lay the lines out again afterwards.
    void aggiornaDati(const Totals& totals);
    void aggiorna(double width);

private:
    struct Line {
        Text& label;
        Text& value;
    };

    Line addLine(const QString& label);

    Line conform_;
    Line notConform_;
    Line percentage_;
};

} // namespace kob
