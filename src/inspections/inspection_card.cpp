/*
 * Fills and lays out the summary card of an inspection. `aggiornaDati` turns the record's type and
 * site ids into names through the catalogue and the stores and sets the texts; `aggiorna` then
 * places them and sizes the card to fit. The tracker's card adds its open observations once the
 * base has set its texts, and the base's layout calls `layOutContent` to place them.
 */
#include "inspections/inspection_card.h"

#include "inspections/catalogue.h"
#include "state/dates.h"
#include "state/site.h"
#include "widgets/keyed_rows.h"

namespace kob {
namespace {

constexpr QSizeF kArrowSize{23, 21};
constexpr double kLineSpacing = 5;
constexpr double kObservationSpacing = 15;

// The order must match the values that `InspectionCard::aggiornaDati` passes to `setValues`.
std::vector<LabelledLines::Line> cardLines()
{
    return {{"Manager: "}, {"Date: "}, {"Project: ", LabelledLines::Value::Wrapped}, {"Place: "}, {"Type: "}};
}

class ActionTrackerCard final : public InspectionCard {
public:
    using InspectionCard::InspectionCard;

    void aggiornaDati(const Inspection& record) override
    {
        InspectionCard::aggiornaDati(record);
        // Each text is its own key, so a row's text cannot change under the same key and the
        // update step has nothing to do.
        tab_.show(
            record.openObservations(), std::identity(),
            [this](const QString& text) -> auto& { return creaTextGroup(*this, text, 12, app_color_rosso); },
            [](WrappedText&, const QString&) {});
    }

private:
    [[nodiscard]] QString unknownSite(const QString&) const override { return "no project"; }
    void layOutContent(Column& column) override { column.placeAll(tab_, kObservationSpacing); }

    KeyedRows<WrappedText> tab_;
};

} // namespace

InspectionCard::InspectionCard(Stage& stage, const ServerStores& stores)
    : RecordCard(stage, kArrowSize), stores_(stores), lines_(add<LabelledLines>(cardLines(), kLineSpacing))
{}

void InspectionCard::aggiornaDati(const Inspection& record)
{
    const auto type = Catalogue(stores_.dati_domande_walkabout).findType(record.typeId());
    const QString typeName = type ? type->name(record.language()) : QString();
    const auto site = findSite(stores_, record.siteId());
    // The plain card falls back on the type's name, the tracker's on "no project". With the type
    // unknown too, the plain card's title is empty.
    const QString project = site ? site->label() : unknownSite(typeName);

    tit_.aggiornaText(project);
    lines_.setValues(
        {record.manager(), shownDate(record.date(), kShownDateTime), project, record.place(), typeName});
}

void InspectionCard::aggiorna(double width)
{
    Column column(kGap, width - 2 * kGap);
    column.place(tit_, kHalfGap);
    column.placeLeft(linea_, kHalfGap);
    column.place(lines_, kHalfGap);
    layOutContent(column);
    // Taken after `layOutContent`, so the height includes what a subclass has placed.
    resize({width, std::max(kLeastHeight, column.bottom() + kIconRoom)});
    placeIcons(width);
}

InspectionCard& creaTastoWalkaboutAzioni(Group& parent, const ServerStores& stores)
{
    return parent.add<ActionTrackerCard>(stores);
}

} // namespace kob
