/*
 * Shows the manager's tools as a grid of cards that open their documents. readData takes the tools
 * from the context, has tab_ match them to cards by id and fills the cards, which GridPage then
 * lays out. The page joins groups_fileshare, the group that a language button refreshes after a
 * choice.
 */
#include "documents/manager_tools_page.h"

#include "documents/download_status.h"
#include "documents/file_selection.h"
#include "documents/grid_card.h"
#include "documents/grid_page.h"
#include "documents/language_button.h"
#include "widgets/open_file.h"

namespace kob {
namespace {

constexpr auto kDescription = "Read and download all the HSE supplementary worksheet to be used by managers "
                              "as tools that can guide and help them to perform HSE activities.";

/// A card of fixed height with a bottom line: the tool's date and its download state.
class ToolCard final : public GridCard {
public:
    ToolCard(Stage& stage, Context& context, const SharedFile& dati)
        : GridCard(stage, context, dati.thumbnailPath(), dati.thumbnailName()),
          status_(add<DownloadStatus>(context))
    {}

    void aggiornaDati(const SharedFile& dati)
    {
        setTexts(dati.title(), dati.description());
        const QString changed = shownDate(dati.changeDate(), kShownDate);
        // The upload date stands in when the change date gives no text.
        date_.aggiornaText(changed.isEmpty() ? shownDate(dati.uploadDate(), kShownDate) : changed);
        status_.watch(dati);
    }

    void aggiorna(double width) override
    {
        // The height that layOutTexts returns is not used here: the date and the status hang from
        // kSide, so the card keeps that height whatever its texts.
        resize({width, kSide});
        layOutTexts(width);
        date_.setLeft(kSide + kHalfGap).setCenterY(kSide - kHalfGap);
        status_.setRight(width - kHalfGap).setCenterY(kSide - kHalfGap);
    }

private:
    Text& date_ = creaTextItalic(*this, {}, 8, app_color_grigio);
    DownloadStatus& status_;
};

class ManagerToolsPage final : public GridPage<ToolCard> {
public:
    ManagerToolsPage(Scene& scene, Sync& sync) : GridPage(scene, "Manager's tools", kDescription)
    {
        // Holds sync by reference, so it must outlive the page.
        aggiorna_funct = [&sync] { sync.aggiornaDatiFile(); };
        context().views.groups_fileshare.add(*this);
    }

private:
    void readData() override
    {
        std::vector<SharedFile> tools = managerTools(context());
        // A tool that is filed under a category as well gets its card at the first refresh.
        if (std::exchange(isFirstBuild_, false))
            std::erase_if(tools, std::mem_fn(&SharedFile::hasCategory));

        tab_.show(
            tools, &SharedFile::id,
            [this](const SharedFile& tool) -> ToolCard& { return creaTastoManagerTool(tool); },
            [this](ToolCard& card, const SharedFile& tool) {
                card.aggiornaDati(tool);
                // The action keeps its own copy of the tool, because the vector it comes from ends
                // with readData. It is set anew with the data, so a press opens the file that the
                // card shows.
                card.funct = [this, tool] { openDocument(gg, tool); };
            });
        language_.relabel();
    }

    ToolCard& creaTastoManagerTool(const SharedFile& dati) { return add<ToolCard>(context(), dati); }

    // Built after the Page base, whose tasti_barra its constructor fills.
    LanguageButton language_{*this, context().stores.dati_fileshare, LanguageScope::ToolsAndBooks};
    bool isFirstBuild_ = true;
};

} // namespace

std::unique_ptr<Page> creaPaginaManagerTools(Scene& gg, Sync& sync)
{
    return std::make_unique<ManagerToolsPage>(gg, sync);
}

} // namespace kob
