/*
 * Renders measured results as two Markdown tables, one for figures held against baselines and one
 * for the frame times of whole scenarios. Each table starts from a fixed header and gains one row
 * per entry, in the order given. The verdict in the last column is worked out while the row is
 * written, so a missed target changes the text and raises no error.
 */
#include "measures/figure.h"

#include <QLocale>
#include <QStringList>

namespace kob::bench {
namespace {

using enum Target::Kind;

QString amount(double value, const QString& unit)
{
    // Zero and values from 100 on get no decimal: 0 gives "0 ms", 12.34 gives "12.3 ms" and 250.4
    // gives "250 ms".
    return QString::number(value, 'f', value == 0 || value >= 100 ? 0 : 1) + ' ' + unit;
}

QString wording(const Target& target, const QString& unit)
{
    const QString limit = QString::number(target.limit);
    if (target.kind == TimesBaseline)
        return "≤ " + limit + " ×";
    return (target.kind == AboveBaseline ? "≤ baseline + " : "≤ ") + limit + ' ' + unit;
}

bool meets(const Figure& figure, const Target& target)
{
    if (target.kind == TimesBaseline)
        return figure.value <= figure.baseline * target.limit;
    // An absolute target is the same sum with a baseline of 0. The limit itself still passes, so 0
    // frames meet a limit of 0.
    return figure.value <= (target.kind == AboveBaseline ? figure.baseline : 0) + target.limit;
}

QString row(const Figure& figure)
{
    QStringList cells{figure.work, amount(figure.value, figure.unit)};
    // Both branches must add two cells, as those of the target do, or the row loses its six
    // columns.
    if (figure.baselineWork.isEmpty())
        cells << ""
              << "";
    else
        cells << amount(figure.baseline, figure.unit) + ", " + figure.baselineWork
              << QString::number(figure.value / figure.baseline, 'f', 2);
    if (figure.target)
        cells << wording(*figure.target, figure.unit) << (meets(figure, *figure.target) ? "yes" : "**no**");
    else
        cells << ""
              << "";
    return "| " + cells.join(" | ") + " |\n";
}

QString row(const Frames& frames)
{
    const Samples& times = frames.times;
    // A scenario without frames counts as missed, and must not reach the maximum below, which
    // needs at least one element.
    if (times.empty())
        return "| " + frames.work + " | 0 |  |  |  | **no** |\n";
    const auto over = std::ranges::count_if(times, [](double time) { return time > kFrameBudget; });
    const QStringList cells{frames.work,
                            QLocale(QLocale::English).toString(times.size()),
                            amount(mean(times), "ms"),
                            amount(std::ranges::max(times), "ms"),
                            QString::number(over),
                            over == 0 ? "yes" : "**no**"};
    return "| " + cells.join(" | ") + " |\n";
}

} // namespace

QString markdownTable(const std::vector<Frames>& frames)
{
    QString table =
        "| scenario | frames | mean | longest | over 16.7 ms | met |\n|---|--:|--:|--:|--:|---|\n";
    for (const Frames& scenario : frames)
        table += row(scenario);
    return table;
}

QString markdownTable(const Figures& figures)
{
    QString table = "| work | figure | baseline | ratio | target | met |\n|---|--:|---|--:|---|---|\n";
    for (const Figure& figure : figures)
        table += row(figure);
    return table;
}

} // namespace kob::bench
