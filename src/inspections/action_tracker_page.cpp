/*
 * Fills a register page with the inspections that still have open observations. The search applies
 * the user's edits to each server record before testing it, and stops as soon as it has enough for
 * the cards and the footer.
 */
#include "inspections/action_tracker_page.h"

#include "inspections/register_page.h"

namespace kob {
namespace {

class ActionTrackerPage final : public RegisterPage {
public:
    using RegisterPage::RegisterPage;

private:
    void fillRegisters() override
    {
        // One more than there are rows for tells the footer all that it needs to know.
        std::vector<Inspection> listed = firstWithOpenActions(rows() + 1);
        // With 10 rows the search asks for 11. If it finds them, the total of 11 reveals that more
        // follow, and the extra one is dropped before the cards are shown.
        setTotalRows(std::ssize(listed));
        if (std::ssize(listed) > rows())
            listed.pop_back();
        showCards(tab_, listed, creaTastoWalkaboutAzioni);
    }

    [[nodiscard]] std::vector<Inspection> firstWithOpenActions(qsizetype most) const
    {
        const QJsonArray records = serverRecords();
        std::vector<Inspection> found;
        // An edit that closes the last open observation thus takes the inspection off the list.
        for (qsizetype i = 0; i < records.size() && std::ssize(found) < most; ++i)
            if (Inspection record = withEdits(records[i]); !record.openObservations().isEmpty())
                found.push_back(std::move(record));
        return found;
    }

    void layOut(Column& column) override
    {
        column.place(heading_, kGap);
        column.placeAll(tab_, kGap);
        placeFooter(column, heading_);
    }

    HeadingBlock& heading_ = add<HeadingBlock>(
        "Action tracker",
        "List of observations under user's responsibility requiring an action for the closure");
    Cards tab_;
};

} // namespace

std::unique_ptr<Page> creaPaginaWalkAboutAzioni(Scene& gg, Sync& sync)
{
    return std::make_unique<ActionTrackerPage>(gg, sync);
}

} // namespace kob
