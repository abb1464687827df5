/*
 * Shows the listed books as a grid of cards, each opening the contents page of its book. Every
 * read takes the books from the stores again and matches them to cards by book id, then sets the
 * titles anew. The page joins the group of book views when it is built, and its update function
 * asks the sync for the books.
 */
#include "documents/books_page.h"

#include "documents/book.h"
#include "documents/contents_page.h"
#include "documents/grid_card.h"
#include "documents/grid_page.h"
#include "documents/language_button.h"

namespace kob {
namespace {

class BooksPage final : public GridPage<GridCard> {
public:
    BooksPage(Scene& scene, Sync& sync)
        : GridPage(scene, "DOCUMENTS", "Read and consult HSE documents related to key HSE aspects."),
          sync_(sync)
    {
        aggiorna_funct = [&sync] { sync.aggiornaDatiLibri(); };
        context().views.groups_libri.add(*this);
    }

private:
    void readData() override
    {
        tab_.show(
            listedBooks(context().stores), &Book::id,
            [this](const Book& book) -> GridCard& { return creaTastoManagerTool2(book); },
            [](GridCard& card, const Book& book) { card.setTexts(book.title(), book.subtitle()); });
        language_.relabel();
    }

    GridCard& creaTastoManagerTool2(const Book& dati)
    {
        auto& card = add<GridCard>(context(), dati.coverPath(), cachedPictureName(dati.coverPath()));
        // Captures only the id, since the contents page reads the book itself from the stores.
        card.funct = [this, id = dati.id()] { gg.creaNuovaPagina(creaPaginaManagerTools3(gg, sync_, id)); };
        return card;
    }

    Sync& sync_;
    /// It chooses for the manager's tools: the books are the same in every language.
    LanguageButton language_{*this, context().stores.dati_libri, LanguageScope::ToolsAndBooks};
};

} // namespace

std::unique_ptr<Page> creaPaginaManagerTools2(Scene& gg, Sync& sync)
{
    return std::make_unique<BooksPage>(gg, sync);
}

} // namespace kob
