#pragma once

#include "inspections/inspection.h"
#include "state/server_stores.h"
#include "widgets/column.h"
#include "widgets/labelled_lines.h"
#include "widgets/record_card.h"

namespace kob {

/// The summary of one inspection. It only shows: the page chooses its icons and gives it its actions.
class InspectionCard : public RecordCard {
public:
    InspectionCard(Stage& stage, const ServerStores& stores);

    /// Lay the card out again afterwards.
    virtual void aggiornaDati(const Inspection& record);
    void aggiorna(double width);

    /// Without a `funct` the card is a mere heading.
    [[nodiscard]] bool takesTouches() const override { return static_cast<bool>(funct); }

private:
    /// Stands for a site that the store does not hold.
    [[nodiscard]] virtual QString unknownSite(const QString& typeName) const { return typeName; }
    /// Places what a subclass shows under the lines.
    virtual void layOutContent(Column& /*column*/) {}

    const ServerStores& stores_;
    WrappedText& tit_ = creaTextGroupBold(*this, {}, 18);
    Rect& linea_ = createAccentLine(*this);
    LabelledLines& lines_;
};

inline InspectionCard& creaTastoWalkabout(Group& parent, const ServerStores& stores)
{
    return parent.add<InspectionCard>(stores);
}

/// The card of the action tracker, which also lists in red the observations whose actions are open.
InspectionCard& creaTastoWalkaboutAzioni(Group& parent, const ServerStores& stores);

} // namespace kob
