/*
 * Draws a chapter as a band with its number and titles, and under it the links to its pages.
 * Changes of content or visibility only forget the width of the last layout; the next layout call
 * then measures and places everything. A click on the band opens page 1 of the chapter, and a
 * click on a link opens the page with that link's number.
 */
#include "documents/chapter_row.h"

#include "widgets/card.h"
#include "widgets/column.h"
#include "widgets/texts.h"

namespace kob {
namespace {

constexpr double kNumberColumn = 80;

} // namespace

class ChapterBand final : public Card {
public:
    explicit ChapterBand(Stage& stage) : Card(stage, Qt::transparent) {}

    void aggiornaDati(const Chapter& dati, int n)
    {
        icon_.aggiornaText(QString::number(n) + '.');
        name_.aggiornaText(dati.title());
        sotto_titolo_.aggiornaText(dati.subtitle());
    }

    void aggiorna(double width)
    {
        Column column(kNumberColumn, width - kNumberColumn - kGap);
        column.place(name_, kHalfGap);
        column.place(sotto_titolo_);
        resize({width, column.bottom() + kHalfGap});
        // Centred last, because the height is known only once the titles have been wrapped and the
        // band resized.
        icon_.setCenter({kNumberColumn / 2, height() / 2});
    }

private:
    Text& icon_ = creaTextBold(*this, {}, 24);
    WrappedText& name_ = creaTextGroupBold(*this, {}, 12);
    WrappedText& sotto_titolo_ = creaTextGroup(*this, {}, 12, app_color_grigio);
};

class PageLink final : public Card {
public:
    explicit PageLink(Stage& stage) : Card(stage, Qt::transparent) {}

    /// The number of the page in its chapter.
    [[nodiscard]] int i() const { return i_; }

    void aggiornaDati(const BookPage& page, int i)
    {
        i_ = i;
        txt_.aggiornaText(QString::number(i) + ". " + page.title());
    }

    void aggiorna(double width)
    {
        txt_.aggiornaDim(width - kGap);
        txt_.setTop(kHalfGap);
        resize({width, txt_.bottom() + kHalfGap});
        linea_.setSize({width, 1});
    }

private:
    int i_ = 0;
    WrappedText& txt_ = creaTextGroup(*this, {}, 12);
    Rect& linea_ = creaRect(*this, {}, app_color_azzurro_scuro);
};

ChapterRow::ChapterRow(Stage& stage, Open open)
    : Group(stage), open_(std::move(open)), band_(add<ChapterBand>())
{
    band_.funct = [this] { open_({dati_.id(), 1}); };
}

// The number starts at 0 while the contents page counts chapters from 1, so a new row never takes
// the early return.
void ChapterRow::aggiornaDati(const Chapter& dati, int n)
{
    // Each keystroke of a search hands every row its chapter again, mostly as it was.
    if (dati == dati_ && n == n_)
        return;
    dati_ = dati;
    n_ = n;
    // New titles may wrap to other heights, so even an unchanged width needs a new layout.
    laidOutAt_.reset();
    band_.aggiornaDati(dati, n);

    const auto creaLinkPaginaCapitolo = [this](const BookPage&) -> PageLink& {
        auto& link = add<PageLink>();
        // Reads chapter and number at the click, not when the link is made: a kept link whose page
        // moves from 3 to 4 opens page 4.
        link.funct = [this, &link] { open_({dati_.id(), link.i()}); };
        return link;
    };
    // Numbers pages from 1 by counting the calls of the second function, so it has to run once for
    // each page, in order.
    int i = 0;
    tab_.show(dati.pages(), &BookPage::id, creaLinkPaginaCapitolo,
              [&i](PageLink& link, const BookPage& page) { link.aggiornaDati(page, ++i); });
}

void ChapterRow::narrowTo(const PageNumbers& pages)
{
    // With pages 2 and 5 found, only the links numbered 2 and 5 stay shown.
    for (PageLink* link : tab_)
        show(*link, pages.contains(link->i()));
}

void ChapterRow::showAllPages()
{
    for (PageLink* link : tab_)
        show(*link, true);
}

void ChapterRow::show(PageLink& link, bool shown)
{
    if (shown != link.isShown()) {
        link.setShown(shown);
        laidOutAt_.reset();
    }
}

void ChapterRow::aggiorna(double width)
{
    if (laidOutAt_ == width)
        return;
    laidOutAt_ = width;
    band_.aggiorna(width);
    // Starts at the bottom of the band, so the band has to be laid out first. Hidden links take no
    // place, and the shown ones close up.
    Column links(kNumberColumn, width - kNumberColumn, band_.bottom());
    for (PageLink* link : tab_)
        if (link->isShown())
            links.place(*link);

    const QSizeF size(width, links.bottom());
    setSize(size);
    linea_.placeUnder(size);
}

} // namespace kob
