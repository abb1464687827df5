/*
 * Lists the file categories as cards with their counts of new files, and opens a category's files
 * at a press. readData takes the categories from the stores and the counts from the database, and
 * tab_ matches the cards to categories by id. The page joins groups_fileshare, so a refresh of
 * that group reaches it.
 */
#include "documents/shared_experiences_page.h"

#include "documents/category_page.h"
#include "documents/language_button.h"
#include "state/new_file_marks.h"
#include "widgets/keyed_rows.h"
#include "widgets/section_card.h"

namespace kob {
namespace {

constexpr auto kTitle = "Shared ORVANE Experiences";
constexpr auto kDescription = "User friendly database for sharing Lessons Learned, Safety Alerts, HSE "
                              "Statistics, Incidents, Safety Moments, Near Misses.";

/// Those numbered from 1, in the order of their numbers.
std::vector<FileCategory> listedCategories(const ServerStores& stores)
{
    std::vector<FileCategory> categories;
    for (const auto& [number, category] : stores.dati_fileshare_categorie)
        if (number >= 1)
            categories.push_back(category);
    return categories;
}

class SharedExperiencesPage final : public Page {
public:
    SharedExperiencesPage(Scene& scene, Sync& sync) : Page(scene, kTitle), sync_(sync)
    {
        aggiorna_funct = [&sync] { sync.aggiornaDatiFile(); };
        context().views.groups_fileshare.add(*this);
    }

private:
    void readData() override
    {
        // One connection serves the counts of all the cards. The function that fills them uses it
        // by reference, so it must not be kept beyond this call.
        Connection db = context().database.open();
        // A new card starts with empty texts and gets them from the second function.
        tab_.show(
            listedCategories(context().stores), &FileCategory::id,
            [this](const FileCategory&) -> SectionCard& { return creaBottonePrimaPagina(*this, {}, {}); },
            [&](SectionCard& card, const FileCategory& category) {
                card.aggiornaDati(category.tit, category.desc);
                card.aggiornaNot2(new_files::countIn(db, category.id));
                // Copies the category, since the list it comes from is a temporary.
                card.funct = [this, category] { gg.creaNuovaPagina(creaPaginaFiles(gg, sync_, category)); };
            });
        language_.relabel();
    }

    void layOut(Column& column) override
    {
        column.place(heading_, kGap);
        column.skip(kGap);
        column.placeAll(tab_, kGap);
    }

    Sync& sync_;
    HeadingBlock& heading_ = add<HeadingBlock>(kTitle, kDescription);
    KeyedRows<SectionCard> tab_;
    // This scope keeps its choice in lingua_files, apart from the one for the tools and books.
    LanguageButton language_{*this, context().stores.dati_fileshare, LanguageScope::SharedExperiences};
};

} // namespace

std::unique_ptr<Page> creaPaginaSafetyMoments(Scene& gg, Sync& sync)
{
    return std::make_unique<SharedExperiencesPage>(gg, sync);
}

} // namespace kob
