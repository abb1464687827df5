/*
 * Shows a page of a book: aggiornaDati fills the labels and matches the rows to views by id, then
 * aggiorna stacks them and sets the view's height.
 */
#include "documents/page_view.h"

namespace kob {
namespace {

constexpr QSizeF kTurnButton{122.5, 40};

} // namespace

PageView::PageView(Stage& stage, Context& context)
    : Group(stage),
      prev_page(creaButton(*this, "Prev. page", kTurnButton)),
      next_page(creaButton(*this, "Next page", kTurnButton)),
      context_(context)
{}

void PageView::aggiornaDati(const QString& title, const std::vector<BookRow>& rows, int n, int n_max)
{
    titolo_.aggiornaText(QString("Page %1/%2").arg(n).arg(n_max));
    titolo2_.aggiornaText(title);
    tab_.show(
        rows, &BookRow::id, [this](const BookRow&) -> RowView& { return creaRigaPagina(*this, context_); },
        [](RowView& view, const BookRow& row) { view.aggiornaDati(row); });
}

void PageView::aggiorna(double width)
{
    Column column(kGap, width - 2 * kGap);
    column.placeLeft(titolo_);
    column.place(titolo2_, kHalfGap);
    // A row gets the full width from the left edge, since RowView keeps a margin of its own.
    for (RowView* row : tab_)
        column.place(*row, 0, width);
    column.placeLeft(prev_page, kGap);
    // Takes its top from prev_page, which must therefore be placed first.
    next_page.setRight(column.right()).setTop(prev_page.top());
    setSize({width, column.end()});
}

} // namespace kob
