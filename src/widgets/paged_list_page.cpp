/*
 * Grows a list page in steps: the footer's action raises the row limit, and a delayed
 * `aggiornaDati` then reads and lays out the page with it. A subclass reports its total from
 * `readData` and ends `layOut` with `placeFooter`.
 */
#include "widgets/paged_list_page.h"

namespace kob {
namespace {

constexpr qsizetype kRowsPerLoad = 5;
constexpr auto kLoadDelay = 500ms;

} // namespace

PagedListPage::PagedListPage(Scene& scene, const QString& title) : Page(scene, title)
{
    caricamento_.funct = [this] { loadMore(); };
}

void PagedListPage::placeFooter(Column& column, const HeadingBlock& lastHeading)
{
    caricamento_.aggiorna({screenSize().width(), lastHeading.height()});
    caricamento_.toFront();
    const bool cardsFollowHeading = column.bottom() > lastHeading.bottom();
    if (cardsFollowHeading && caricamento_.isShown()) {
        column.place(caricamento_, kGap);
        column.setEndMargin(0);
    } else {
        // Set directly and not through the column, the footer adds no height to the page here.
        caricamento_.setLeft(0).setTop(lastHeading.top());
    }
}

void PagedListPage::loadMore()
{
    // The limit goes 3, 8, 13 and may pass the total: with 10 records, `setTotalRows` disarms the
    // footer at 13.
    rows_ += kRowsPerLoad;
    clock().after(kLoadDelay, *this, [this] { aggiornaDati(); });
}

} // namespace kob
