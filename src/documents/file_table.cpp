/*
 * Lays out the header and the rows of the file table with the same width test and column offsets,
 * so that labels stand over their columns. In a wide table the date has a column of its own; in a
 * narrow one it goes under the name and its label is hidden.
 */
#include "documents/file_table.h"

#include "widgets/badge.h"
#include "widgets/open_file.h"

namespace kob {
namespace {

constexpr double kRowHeight = 60;
constexpr double kWideHeaderHeight = 80;
constexpr double kNameLeft = 80;
constexpr double kStatusWidth = 50;

bool isWide(double tableWidth)
{
    return tableWidth > kNarrowBelow;
}

double dateLeft(double tableWidth)
{
    return tableWidth / 2 + kGap;
}

} // namespace

void FileTableHeader::aggiornaDim(double ww, double w_rif)
{
    const QSizeF size(ww, isWide(w_rif) ? kWideHeaderHeight : kRowHeight);
    setSize(size);
    min_h = size.height();
    back_.setSize(size);
    linea_.placeUnder(size);

    // Centres the table in the header: with a header 1000 wide and a table of 600 this is 200, so
    // the name label starts at 280.
    const double tableLeft = (ww - w_rif) / 2;
    icon_.setLeft(tableLeft + kGap);
    name_.setLeft(tableLeft + kNameLeft);
    date_.setLeft(tableLeft + dateLeft(w_rif)).setShown(isWide(w_rif));
    status_.setRight(tableLeft + w_rif - kGap);
    for (Text* label : {&icon_, &name_, &date_, &status_})
        label->setCenterY(size.height() / 2);
}

FileRow::FileRow(Stage& stage, Context& context)
    : Card(stage, app_back),
      icon_(createImage(*this, fileIcon({}), kFileIconSize)),
      status_(add<DownloadStatus>(context)),
      notifica_(createRedDot(*this))
{
    icon_.setLeft(kGap).setCenterY(kRowHeight / 2);
    // Sits on the icon's top left corner, so the icon must be placed first.
    notifica_.setCenter(icon_.frame().topLeft());
}

void FileRow::aggiornaDati(const SharedFile& dati)
{
    icon_.aggiornaImage(Picture::artwork(fileIcon(dati)));
    name_.aggiornaText(dati.title());
    date_.aggiornaText(shownDate(dati.uploadDate(), kShownDateTime));
    status_.watch(dati);
    // The new texts may have other heights, so the next layout must run even at the same width.
    laidOutWidth_.reset();
}

void FileRow::aggiorna(double width)
{
    // The page lays every row out again each time that it makes more of them.
    if (std::exchange(laidOutWidth_, width) == width)
        return;
    constexpr double kMiddle = kRowHeight / 2;
    if (isWide(width)) {
        // Ends the name at the middle: in a row 800 wide it runs from 80 to 400, and the date
        // starts a gap later.
        name_.aggiornaDim(width / 2 - kNameLeft);
        date_.setLeft(dateLeft(width)).setCenterY(kMiddle);
        // Takes its top from the date, which is therefore placed first; a name of several lines
        // grows downwards from there.
        name_.setLeft(kNameLeft).setTop(date_.top());
    } else {
        name_.aggiornaDim(width - kNameLeft - kStatusWidth);
        // A date 14 high puts the name's top at 16, so a single line of that height ends at the
        // middle, 30, where the date begins.
        name_.setLeft(kNameLeft).setTop(kMiddle - date_.height());
        date_.setLeft(kNameLeft).setTop(name_.bottom());
    }
    status_.setRight(width - kGap).setCenterY(kMiddle);

    const QSizeF size(width, std::max(kRowHeight, std::max(name_.bottom(), date_.bottom()) + kHalfGap));
    resize(size);
    linea_.placeUnder(size);
}

} // namespace kob
