/*
 * Lays out and refreshes the header from a login record that it holds by reference. The
 * constructor registers aggiornaDati() with the context's views, which is how a changed record
 * reaches the texts. Whether the user has a score decides the height, the meter's visibility and
 * which of the two taps works, so a refresh of the data ends in a new layout.
 */
#include "home/profile_header.h"

namespace kob {
namespace {

constexpr double kHeight = 100;
constexpr double kHeightWithMeter = 170;
constexpr double kWidestContent = 420;
constexpr double kGapAboveMeter = 10;
constexpr double kVersionMargin = 5;

/// Puts a line at the left of the column, scaled down if it is too wide. It keeps its full height.
void placeFitted(Column& column, DisplayObject& line)
{
    const QSizeF natural = line.bounds().size();
    line.setScale(column.width() / std::max(natural.width(), column.width()));
    line.setLeft(column.left()).setCenterY(column.bottom() + natural.height() / 2);
    column.skip(natural.height());
}

} // namespace

ProfileHeader::ProfileHeader(Stage& stage, Context& context, Action onHeader, Action onName)
    : PageHeader(stage), login_(context.dati_login)
{
    // Both handlers ask for the score at the moment of the tap, so they follow a change of user.
    funct = [this, onHeader = std::move(onHeader)] {
        if (hasScore())
            onHeader();
    };
    nome_.funct = [this, onName = std::move(onName)] {
        if (!hasScore())
            onName();
    };
    context.views.profilo = {*this, [this] { aggiornaDati(); }};
}

void ProfileHeader::aggiornaDim(double width)
{
    const QSizeF size(width, hasScore() ? kHeightWithMeter : kHeight);
    setSize(size);
    back_.setSize(size);
    version_.setRight(width - kVersionMargin).setBottom(size.height() - kVersionMargin);

    // At a width of 600 the content takes 420, which leaves 90 plus kGap on either side.
    const double contentWidth = std::min(width, kWidestContent);
    const double margin = (width - contentWidth) / 2 + kGap;
    icon_kob_.setRight(width - margin).setTop(kGap);

    Column lines(margin, icon_kob_.left() - margin, kGap);
    placeFitted(lines, nome_);
    placeFitted(lines, pos_);

    level_.aggiorna(contentWidth);
    level_.setCenterX(width / 2).setTop(lines.bottom() + kGapAboveMeter).setShown(hasScore());
}

void ProfileHeader::aggiornaDati()
{
    nome_.text.aggiornaText(login_.surname() + ' ' + login_.name());
    pos_.aggiornaText(login_.job());
    level_.aggiornaLevel(login_.hseScore());
    // The new name may need another scale, and the new user another height, even at the same
    // width.
    aggiornaDim(width());
}

} // namespace kob
