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
        const Book book = readBook(context().documents, id_);
        titolo = book.title();
        heading_.setTexts(book.title(), book.subtitle());
        showChapters(book);
        if (!search_.filtri().isEmpty())
            narrowTo(filtraLibro(book, search_.filtri()));
        updateSpinner();
    }

    void opened() override
    {
        if (!context().documents.contains(bookFileName(id_))) {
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
            if (row->isShown())
                column.place(*row, 0, w_rif());
    }

    void showChapters(const Book& book)
    {
        const auto open = [this](const BookPlace& place) {
            gg.creaNuovaPagina(creaPaginaCapitoloLibro(gg, sync_, id_, place, search_.filtri()));
        };
        int n = 0;
        tab_.show(
            book.chapters(), &Chapter::id,
            [&](const Chapter&) -> ChapterRow& { return creaRigaCapitoli(*this, open); },
            [&n](ChapterRow& row, const Chapter& chapter) {
                row.aggiornaDati(chapter, ++n);
                row.setShown(true);
            });
    }

    void narrowTo(const FilteredBook& filtered)
    {
        int n = 0;
        for (ChapterRow* row : tab_) {
            if (const auto pages = filtered.find(++n); pages != filtered.end())
                row->narrowTo(pages->second);
            else
                row->setShown(false);
        }
    }

    /// The spinner exists only while no chapter shows: a hidden one would keep the frames running.
    void updateSpinner()
    {
        const bool wanted = std::ranges::none_of(tab_, &ChapterRow::isShown);
        if (wanted && !caricamento_)
            caricamento_ = creaCaricamento(*this);
        else if (!wanted && caricamento_)
            caricamento_->removeSelf();
    }

    Sync& sync_;
    QString id_;
    HeadingBlock& heading_ = add<HeadingBlock>(QString(), QString());
    Weak<Group> caricamento_;
    KeyedRows<ChapterRow> tab_;
    SearchBox search_{*this};
};

} // namespace

std::unique_ptr<Page> creaPaginaManagerTools3(Scene& gg, Sync& sync, const QString& id)
{
    return std::make_unique<ContentsPage>(gg, sync, id);
}

} // namespace kob
