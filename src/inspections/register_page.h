#pragma once

#include "inspections/inspection_card.h"
#include "inspections/inspection_store.h"
#include "sync/sync.h"
#include "widgets/keyed_rows.h"
#include "widgets/paged_list_page.h"

namespace kob {

/// What the inspection list and the action tracker share: cards that open their sheets and queue their
/// records, kept in step with the server and the device.
class RegisterPage : public PagedListPage {
public:
    RegisterPage(Scene& scene, Sync& sync);

protected:
    using Cards = KeyedRows<InspectionCard>;
    using MakeCard = InspectionCard& (*)(Group& parent, const ServerStores& stores);

    [[nodiscard]] InspectionStore store() const { return InspectionStore(context()); }
    /// The `records` of the server's list. They may be thousands: look at no more of them than are needed.
    [[nodiscard]] QJsonArray serverRecords() const;
    /// One of them as the user sees it, with the edits made on the device laid over it.
    [[nodiscard]] Inspection withEdits(const QJsonValue& serverRecord) const;

    /// Leaves a card for each record, with its texts, its icons and its actions.
    void showCards(Cards& cards, const std::vector<Inspection>& records, MakeCard makeCard);

private:
    void readData() final;
    /// Chooses the records to show.
    virtual void fillRegisters() = 0;

    /// Whether the catalogue holds the record's type.
    [[nodiscard]] bool hasType(const Inspection& record) const;
    [[nodiscard]] UploadState uploadState(const Inspection& record) const;
    void setUpCard(InspectionCard& card, const Inspection& record);
    void openSheet(const Inspection& record);
    void askToDelete(qint64 number);

    Outbox outbox_;
};

} // namespace kob
