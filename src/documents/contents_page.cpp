#include "documents/contents_page.h"

#include "documents/chapter_row.h"
#include "documents/reader_page.h"
#include "documents/search_box.h"
#include "widgets/heading_block.h"
#include "widgets/spinner.h"

namespace kob {
namespace {

class ContentsPage final : public Page {
public:
    ContentsPage(Scene& scene, Sync& sync, const QString& id) : Page(scene, {}), sync_(sync), id_(id)
    {
        tasti_barra = {search_.lens()};
        aggiorna_funct = [&sync, id] { sync.aggiornaDatiLibri2(id); };
        context().views.groups_libri.add(*this);
    }

private:
    void readData() override
    {
        sync_.loadBook(id_);
        const Book book = readBook(context().stores, id_);
        titolo = book.title();
        heading_.setTexts(book.title(), book.subtitle());
        // A read may have changed the book meanwhile.
        if (!searched_ || !searched_->isOf(book))
            prepareSearch(book);
        found_.reset();
        if (!search_.filtri().isEmpty()) {
            // Each keystroke searches the book again.
            found_ = searched_->pagesHolding(search_.filtri());
        }
        showChapters(book);
        // The first chapter to show has its row from the start, so the spinner gives way to it at once.
        updateSpinner(tab_.empty());
    }

    void opened() override
    {
        if (!context().caches.contains(bookFileName(id_))) {
            gg.setInCarica();
            aggiorna_funct();
        }
    }

    void layOut(Column& column) override
    {
        column.place(heading_, kGap);
        if (caricamento_)
            column.place(*caricamento_, kGap);
        for (ChapterRow* row : tab_)
            column.place(*row, 0, w_rif());
    }

    /// Only the chapters that hold a page found, and in them only those pages, when searching. The rows of
    /// the others are hidden rather than removed: the next keystroke may want them back, and showing a row
    /// costs far less than making it. A chapter without a hit costs nothing, so a hit far into the book
    /// shows as soon as one at its start.
    void showChapters(const Book& book)
    {
        struct Numbered {
            int n;
            Chapter chapter;
        };
        std::vector<Numbered> chapters;
        for (int n = 1; const Chapter& chapter : book.chapters()) {
            if (!found_ || found_->contains(n))
                chapters.push_back({n, chapter});
            ++n;
        }

        const auto open = [this](const BookPlace& place) {
            gg.creaNuovaPagina(creaPaginaCapitoloLibro(gg, sync_, id_, place, search_.filtri()));
        };
        // A row made later reads `found_`, which changes only in a rebuild, and that shows the rows again.
        tab_.show(
            chapters, [](const Numbered& numbered) { return numbered.chapter.id(); },
            [this, open](const Numbered&) -> ChapterRow& { return creaRigaCapitoli(*this, open); },
            [this](ChapterRow& row, const Numbered& numbered) {
                row.aggiornaDati(numbered.chapter, numbered.n);
                if (found_)
                    row.narrowTo(found_->at(numbered.n));
                else
                    row.showAllPages();
            },
            found_ ? Leftovers::Hide : Leftovers::Remove);
    }

    /// Takes the book's texts out for the search a few pages a frame, from the time the contents show, so
    /// that the first keystroke need not take them all: for a large book that takes longer than a frame.
    void prepareSearch(const Book& book)
    {
        searched_.emplace(book);
        preparing_ = clock().everyFrame(*this, [this] {
            if (!searched_->takeOutMore())
                preparing_.cancel();
        });
    }

    /// The spinner exists only while no chapter shows: a hidden one would keep the frames running.
    void updateSpinner(bool wanted)
    {
        if (wanted && !caricamento_)
            caricamento_ = creaCaricamento(*this);
        else if (!wanted && caricamento_)
            caricamento_->removeSelf();
    }

    Sync& sync_;
    QString id_;
    HeadingBlock& heading_ = add<HeadingBlock>(QString(), QString());
    Weak<Group> caricamento_;
    KeyedRows<ChapterRow> tab_{*this};
    std::optional<SearchedBook> searched_;
    Timer preparing_;
    /// The pages that the search found, if there is one.
    std::optional<FilteredBook> found_;
    SearchBox search_{*this};
};

} // namespace

std::unique_ptr<Page> creaPaginaManagerTools3(Scene& gg, Sync& sync, const QString& id)
{
    return std::make_unique<ContentsPage>(gg, sync, id);
}

} // namespace kob
