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

    // Lay the row out again after either.

    /// Shows the chapter as number `n`, with all its pages.
    void aggiornaDati(const Chapter& dati, int n);
    /// Hides the links to all other pages. They are kept, since the next keystroke may want them back.
    void narrowTo(const PageNumbers& pages);

    void aggiorna(double width);

private:
    Open open_;
    QString id_;
    ChapterBand& band_;
    KeyedRows<PageLink> tab_;
    Underline& linea_ = add<Underline>();
};

inline ChapterRow& creaRigaCapitoli(Group& parent, ChapterRow::Open open)
{
    return parent.add<ChapterRow>(std::move(open));
}

} // namespace kob
