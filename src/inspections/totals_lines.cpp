/*
 * Shows the conform count, the not-conform count and the percentage as three right-aligned lines.
 * aggiornaDati() changes the texts and aggiorna() places them by their measured sizes, so it has
 * to run after each change.
 */
#include "inspections/totals_lines.h"

namespace kob {
namespace {

constexpr int kTextSize = 12;
constexpr double kSpacing = 5;
constexpr double kRightInset = 50;

} // namespace

TotalsLines::TotalsLines(Stage& stage)
    : Group(stage),
      conform_(addLine("Total N° Conform: ")),
      notConform_(addLine("Total N° Not-Conform: ")),
      percentage_(addLine("Total %: "))
{}

void TotalsLines::aggiornaDati(const Totals& totals)
{
    // The counts are set against all questions, the percentage only against judged ones: 3 conform
    // and 1 not, out of 10, read 3/10, 1/10 and 75%.
    const auto outOfAll = [&](int count) { return QString("%1/%2").arg(count).arg(totals.tot); };
    conform_.value.aggiornaText(outOfAll(totals.conformi));
    notConform_.value.aggiornaText(outOfAll(totals.n_conformi));
    percentage_.value.aggiornaText(QString::number(totals.percentage()) + '%');
}

void TotalsLines::aggiorna(double width)
{
    // Starting one spacing above the top puts the first line at 0.
    double bottom = -kSpacing;
    for (const auto& [label, value] : {conform_, notConform_, percentage_}) {
        // The value goes first, since the label ends where it begins.
        value.setRight(width - kRightInset).setTop(bottom + kSpacing);
        label.setRight(value.left()).setTop(value.top());
        bottom = value.bottom();
    }
    setSize({width, bottom});
}

TotalsLines::Line TotalsLines::addLine(const QString& label)
{
    return {creaTextBold(*this, label, kTextSize, app_color_grigio), creaTextBold(*this, {}, kTextSize)};
}

} // namespace kob
