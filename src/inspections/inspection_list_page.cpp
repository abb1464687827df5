#include "inspections/inspection_list_page.h"

#include "inspections/new_inspection_page.h"
#include "inspections/register_page.h"

namespace kob {
namespace {

class InspectionListPage final : public RegisterPage {
public:
    InspectionListPage(Scene& scene, Sync& sync) : RegisterPage(scene, sync)
    {
        new_.funct = [this] { gg.creaNuovaPagina(creaPaginaNewWalkabout(gg)); };
    }

private:
    void fillRegisters() override
    {
        local_ = store().localInspections().value_or(local_);
        showCards(tab2_, shownLocal(), creaTastoWalkabout);
        showCards(tab_, shownCompleted(), creaTastoWalkabout);
        setTotalRows(std::ssize(local_) + serverRecords().size());
    }

    /// The first of them, a card to each row. One whose type the catalogue lacks has its card too, with what
    /// the record holds: a row without one would leave the page short and bring a record forward from the
    /// next.
    [[nodiscard]] std::vector<Inspection> shownLocal() const
    {
        const auto shown = std::min<qsizetype>(rows(), std::ssize(local_));
        return {local_.begin(), local_.begin() + shown};
    }

    /// They get the rows that the local inspections leave.
    [[nodiscard]] std::vector<Inspection> shownCompleted() const
    {
        const QJsonArray records = serverRecords();
        std::vector<Inspection> shown;
        for (qsizetype i = 0; i < std::min<qsizetype>(records.size(), rows() - std::ssize(local_)); ++i)
            shown.push_back(withEdits(records[i]));
        return shown;
    }

    void layOut(Column& column) override
    {
        column.place(new_, kGap);
        column.place(localHeading_, kGap);
        column.placeAll(tab2_, kGap);
        column.place(completedHeading_, 2 * kGap);
        column.placeAll(tab_, kGap);
        placeFooter(column, completedHeading_);
    }

    std::vector<Inspection> local_;

    Button& new_ = creaButtonIcon(*this, "icon_aggiungi_solo.png", "NEW INSPECTION");
    HeadingBlock& localHeading_ = add<HeadingBlock>(
        "Inspections to be completed",
        "Register of the Walkabout Check-lists to be completed before the data transmission. ");
    Cards tab2_;
    HeadingBlock& completedHeading_ = add<HeadingBlock>(
        "Inspections completed", "Register of the Walkabout Check-lists already completed and transmitted.");
    Cards tab_;
};

} // namespace

std::unique_ptr<Page> creaPaginaWalkAbout(Scene& gg, Sync& sync)
{
    return std::make_unique<InspectionListPage>(gg, sync);
}

} // namespace kob
