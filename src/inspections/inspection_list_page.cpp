#include "inspections/inspection_list_page.h"

#include "inspections/catalogue.h"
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

    /// One whose type the catalogue lacks cannot be filled in. It gets no card, but takes up its row.
    [[nodiscard]] std::vector<Inspection> shownLocal() const
    {
        const Catalogue catalogue(context().stores.dati_domande_walkabout);
        std::vector<Inspection> shown;
        qsizetype position = 0;
        for (const Inspection& record : local_) {
            ++position;
            if (!catalogue.findType(record.typeId()))
                continue;
            shown.push_back(record);
            if (position >= rows())
                break;
        }
        return shown;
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
