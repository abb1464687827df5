#pragma once

#include "documents/book_place.h"
#include "documents/book_search.h"
#include "widgets/keyed_rows.h"
#include "widgets/shapes.h"

namespace kob {

class ChapterBand;
class PageLink;

/// A chapter in a table of contents: its number and titles, and under them a link to each of its pages.
class ChapterRow final : public Group {
public:
    using Open = std::function<void(const BookPlace&)>;

    ChapterRow(Stage& stage, Open open);

    // Lay the row out again after any of these.

    /// Shows the chapter as number `n`. A chapter that was shown before keeps its links as they are.
    void aggiornaDati(const Chapter& dati, int n);
    /// Hides the links to all other pages. They are kept, since the next keystroke may want them back.
    void narrowTo(const PageNumbers& pages);
    void showAllPages();

    /// Lays the row out only if its width or what it shows has changed since the last time.
    void aggiorna(double width);

private:
    void show(PageLink& link, bool shown);

    Open open_;
    Chapter dati_;
    int n_ = 0;
    ChapterBand& band_;
    KeyedRows<PageLink> tab_;
    Underline& linea_ = add<Underline>();
    /// The width of the last layout, unless something has changed since.
    std::optional<double> laidOutAt_;
};

inline ChapterRow& creaRigaCapitoli(Group& parent, ChapterRow::Open open)
{
    return parent.add<ChapterRow>(std::move(open));
}

} // namespace kob
