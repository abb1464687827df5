/*
 * Lets the user read a book page by page and search the page on show. Everything follows from
 * place_: readData looks up its surroundings, fills the view and keeps the neighbours in previous_
 * and next_, and turnTo moves place_ to one of them and rebuilds the page. The buttons, the swipes
 * and the bar's arrows share the actions go_back_ and go_forward_.
 */
#include "documents/reader_page.h"

#include "documents/book_search.h"
#include "documents/page_view.h"
#include "documents/search_box.h"
#include "documents/swipe_surface.h"
#include "widgets/heading_block.h"

namespace kob {
namespace {

/// Of a button that leads nowhere.
constexpr double kDimmedAlpha = 0.1;

class ReaderPage final : public Page {
public:
    ReaderPage(Scene& scene, Sync& sync, const QString& id_libro, BookPlace place, const QStringList& filtri)
        : Page(scene, {}), sync_(sync), id_libro_(id_libro), place_(std::move(place)), search_(*this, filtri)
    {
        // A swipe to the right goes back, as if it pulled the previous page in from the left.
        view_.prev_page.funct = swipe_.onSwipeRight = go_back_;
        view_.next_page.funct = swipe_.onSwipeLeft = go_forward_;
        aggiorna_funct = [&sync, id_libro] { sync.aggiornaDatiLibri2(id_libro); };
        context().views.groups_libri.add(*this);
    }

private:
    void readData() override
    {
        sync_.loadBook(id_libro_);
        const Surroundings here = surroundingsOf(place_, readBook(context().stores, id_libro_));
        titolo = here.chapter.title();
        heading_.setTexts(here.chapter.title(), here.chapter.subtitle());
        previous_ = here.previous;
        next_ = here.next;

        // A place without a page leaves only the heading: layOut passes over a hidden view.
        view_.setShown(here.page.has_value());
        if (here.page)
            view_.aggiornaDati(here.page->title(), shownRows(*here.page), place_.n, here.chapter.pageCount());
        view_.prev_page.setAlpha(previous_ ? 1 : kDimmedAlpha);
        view_.next_page.setAlpha(next_ ? 1 : kDimmedAlpha);
    }

    void opened() override { showBarButtons(); }

    void layOut(Column& column) override
    {
        column.place(heading_, kGap);
        if (view_.isShown())
            column.place(view_, 0, w_rif());
        // At least as high as the screen, so that a swipe below a short page counts too. On a
        // screen 800 high, content of 500 gives 800 and content of 1500 gives 1500.
        swipe_.setSize(screenSize().expandedTo({0, column.end()}));
    }

    [[nodiscard]] std::vector<BookRow> shownRows(const BookPage& page) const
    {
        return search_.filtri().isEmpty() ? page.rows() : rankedRows(page.rows(), search_.filtri());
    }

    void showBarButtons()
    {
        tasti_barra = {{next_ ? "forward_arrow2" : "forward_arrow2_off", go_forward_},
                       {previous_ ? "back_arrow2" : "back_arrow2_off", go_back_},
                       search_.lens()};
        gg.aggiornaTasti();
    }

    /// A turn that leads nowhere still ends the search.
    void turnTo(const std::optional<BookPlace>& target)
    {
        // Must be read before close(), after which isOpen() is false.
        const bool wasSearching = search_.isOpen();
        search_.close();
        if (target) {
            // The target is previous_ or next_ itself, and readData assigns both again, so the
            // place is copied before the rebuild.
            place_ = *target;
            aggiornaDati();
            gg.scrollToTop(*this);
        } else if (wasSearching) {
            // The place is unchanged, but the search had narrowed the rows, and they must all come
            // back.
            aggiornaDati();
        }
        showBarButtons();
    }

    Sync& sync_;
    QString id_libro_;
    BookPlace place_;
    std::optional<BookPlace> previous_;
    std::optional<BookPlace> next_;
    // Reads previous_ when it runs, so the copies held by the button and the swipe surface stay
    // right after each turn.
    const Action go_back_ = [this] { turnTo(previous_); };
    const Action go_forward_ = [this] { turnTo(next_); };

    SwipeSurface& swipe_ = add<SwipeSurface>();
    HeadingBlock& heading_ = add<HeadingBlock>(QString(), QString());
    PageView& view_ = creaPaginaCapitolo(*this, context());
    SearchBox search_;
};

} // namespace

std::unique_ptr<Page> creaPaginaCapitoloLibro(Scene& gg, Sync& sync, const QString& id_libro,
                                              const BookPlace& place, const QStringList& filtri)
{
    return std::make_unique<ReaderPage>(gg, sync, id_libro, place, filtri);
}

} // namespace kob
