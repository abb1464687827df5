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
        std::optional<FilteredBook> found;
        if (!search_.filtri().isEmpty()) {
            // Each keystroke searches the book again, and a read may have changed it meanwhile.
            if (!searched_ || !searched_->isOf(book))
                searched_.emplace(book);
            found = searched_->pagesHolding(search_.filtri());
        }
        showChapters(book, found);
        updateSpinner(book.chapters().empty() || (found && found->empty()));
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

    /// Only the chapters that hold a page found, and in them only those pages, when searching.
    void showChapters(const Book& book, const std::optional<FilteredBook>& found)
    {
        struct Numbered {
            int n;
            Chapter chapter;
        };
        std::vector<Numbered> chapters;
        int n = 0;
        for (const Chapter& chapter : book.chapters())
            if (++n; !found || found->contains(n))
                chapters.push_back({n, chapter});

        const auto open = [this](const BookPlace& place) {
            gg.creaNuovaPagina(creaPaginaCapitoloLibro(gg, sync_, id_, place, search_.filtri()));
        };
        tab_.show(
            chapters, [](const Numbered& numbered) { return numbered.chapter.id(); },
            [this, open](const Numbered&) -> ChapterRow& { return creaRigaCapitoli(*this, open); },
            [found](ChapterRow& row, const Numbered& numbered) {
                row.aggiornaDati(numbered.chapter, numbered.n);
                if (found)
                    row.narrowTo(found->at(numbered.n));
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
    SearchBox search_{*this};
};

} // namespace

std::unique_ptr<Page> creaPaginaManagerTools3(Scene& gg, Sync& sync, const QString& id)
{
    return std::make_unique<ContentsPage>(gg, sync, id);
}

} // namespace kob
