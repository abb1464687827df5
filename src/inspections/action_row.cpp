/*
 * Arranges the header and the rows of the action list with one shared column layout, so that their
 * texts line up at the same width. A row takes its data and its width in separate calls: new data
 * discards the remembered width, and the next layout then does its work again. Calls that change
 * nothing return early.
 */
#include "inspections/action_row.h"

#include "state/dates.h"
#include "widgets/metrics.h"

namespace kob {
namespace {

constexpr double kLeastHeight = 50;
constexpr double kSpacing = 5;
constexpr double kDotInset = 10;
constexpr double kDotTop = 7.5;

// Shares of the width: where the columns start, and where the two long texts wrap.
constexpr double kTakenColumn = 0.25;
constexpr double kInitialsColumn = 0.6;
constexpr double kDateColumn = 0.75;
constexpr double kWideWrap = 0.24;
constexpr double kNarrowWrap = 0.59;

/// Puts the four texts of the header or of a row side by side or, if it is narrow, two above two.
void placeColumns(double width, double top, Text& observation, Text& taken, Text& initials, Text& date)
{
    observation.setTop(top);
    initials.setLeft(width * kInitialsColumn).setTop(top);
    if (width < kNarrowBelow) {
        taken.setLeft(0).setTop(observation.bottom() + kSpacing);
        date.setLeft(initials.left()).setTop(initials.bottom() + kSpacing);
    } else {
        taken.setLeft(width * kTakenColumn).setTop(top);
        date.setLeft(width * kDateColumn).setTop(top);
    }
}

} // namespace

void ActionHeader::aggiorna(double width)
{
    const double line = observation_.height();
    const double textHeight = width < kNarrowBelow ? 2 * line + kSpacing : line;
    placeColumns(width, (kLeastHeight - textHeight) / 2, observation_, taken_, initials_, date_);
    setSize({width, kLeastHeight});
    linea_.placeUnder(bounds().size());
}

void ActionRow::aggiornaDati(const InspectionAction& action)
{
    Shown now{action.observation(), action.taken(), action.initials(), action.dueDate(), action.isClosed()};
    if (now == shown_)
        return;
    shown_ = std::move(now);
    // Without this, a layout at the same width would be skipped and the row would keep the height
    // of its old texts.
    laidOutFor_.reset();

    observation_.aggiornaText(shown_.observation);
    taken_.aggiornaText(shown_.taken);
    initials_.aggiornaText(shown_.initials);
    date_.aggiornaText(shownDate(shown_.dueDate, kShownDate));
    dot_.setFillColor(shown_.closed ? app_color_verde : app_color_rosso);
}

void ActionRow::aggiorna(double width)
{
    // An empty optional equals no width, so the first layout and the one after new data go
    // through.
    if (std::exchange(laidOutFor_, width) == width)
        return;
    // Wrapping comes before placing, since the narrow layout puts one text under the wrapped
    // bottom of the other.
    for (WrappedText* text : {&observation_, &taken_})
        text->aggiornaDim(width * (width < kNarrowBelow ? kNarrowWrap : kWideWrap));
    placeColumns(width, kHalfGap, observation_, taken_, initials_, date_);
    dot_.setCenterX(width - kDotInset).setTop(kDotTop);
    magnifier_.setCenterX(dot_.center().x()).setTop(dot_.bottom() + kSpacing);

    const double textBottom = std::max(observation_.bottom(), taken_.bottom());
    resize({width, std::max(kLeastHeight, textBottom + kHalfGap)});
    linea_.placeUnder(bounds().size());
}

} // namespace kob
