/*
 * Turns inspection records into cards that show an upload state and carry the actions for it.
 * readData() refreshes the outbox_ snapshot and then calls fillRegisters(), where a derived page
 * can pass its records to showCards(). Both withEdits() and uploadState() read that snapshot, so
 * it has to be replaced before the cards are filled. The actions on the cards write through a
 * store made at the moment of the tap.
 */
#include "inspections/register_page.h"

#include "inspections/inspection_sheet_page.h"
#include "widgets/saving.h"

namespace kob {
namespace {

// Unpublished questions are dropped before counting, so an unanswered one does not hold the record
// back. A type without published questions stands at 0 of 0 and counts as complete; a type the
// catalogue lacks gives false.
bool isFullyAnswered(const Inspection& record, const Catalogue& catalogue)
{
    const auto type = catalogue.findType(record.typeId());
    return type &&
           totalsOf(publishedQuestions(type->groups(record.language())), record.answers()).isComplete();
}

} // namespace

RegisterPage::RegisterPage(Scene& scene, Sync& sync) : PagedListPage(scene, "Inspection")
{
    // The lambda keeps a reference, so the Sync must outlive this page.
    aggiorna_funct = [&sync] { sync.aggiornaDatiWalkabout(); };
    context().views.groups_walkabout.add(*this);
}

QJsonArray RegisterPage::serverRecords() const
{
    return context().stores.dati_walkabout.value("records").toArray();
}

Inspection RegisterPage::withEdits(const QJsonValue& serverRecord) const
{
    const Inspection record(serverRecord.toObject(), Inspection::Kind::Completed);
    const auto edits = outbox_.edits.find(record.id());
    return edits == outbox_.edits.end() ? record : edits->laidOver(record);
}

void RegisterPage::showCards(Cards& cards, const std::vector<Inspection>& records, MakeCard makeCard)
{
    cards.show(
        records, &Inspection::id,
        [&](const Inspection&) -> InspectionCard& { return makeCard(*this, context().stores); },
        [this](InspectionCard& card, const Inspection& record) { setUpCard(card, record); });
}

void RegisterPage::readData()
{
    // While the database cannot be read, the page goes on showing what it knew.
    outbox_ = store().outbox().value_or(outbox_);
    fillRegisters();
}

bool RegisterPage::hasType(const Inspection& record) const
{
    return Catalogue(context().stores.dati_domande_walkabout).findType(record.typeId()).has_value();
}

// The order of the tests matters: a queued record is Queued whatever its answers. A server record
// then depends only on edits waiting in the outbox, and the catalogue is consulted for local
// records alone.
UploadState RegisterPage::uploadState(const Inspection& record) const
{
    if (outbox_.isQueued(record))
        return UploadState::Queued;
    if (!record.isLocal())
        return outbox_.edits.contains(record.id()) ? UploadState::Ready : UploadState::Sent;
    const Catalogue catalogue(context().stores.dati_domande_walkabout);
    return isFullyAnswered(record, catalogue) ? UploadState::Ready : UploadState::Incomplete;
}

void RegisterPage::setUpCard(InspectionCard& card, const Inspection& record)
{
    const UploadState state = uploadState(record);
    const bool in_carica = state == UploadState::Queued;
    card.aggiornaDati(record);
    card.showState(state);
    card.trash.setShown(record.isLocal() && !in_carica);

    // One on the device whose type the catalogue lacks has no questions to fill in until the catalogue
    // holds its type again, which rebuilds the page.
    const bool opens = !in_carica && (!record.isLocal() || hasType(record));
    // The record is captured by value because the reference passed in may be gone by the time of
    // the tap. The action therefore opens the record as it was when the card was last set up.
    card.funct = [this, record, opens] {
        if (opens)
            openSheet(record);
    };
    card.freccia.funct = [this, record] { std::ignore = reportIfUnsaved(gg, store().queue(record)); };
    card.trash.funct = [this, number = record.number()] { askToDelete(number); };
}

void RegisterPage::openSheet(const Inspection& record)
{
    // When the load yields nothing, no page is created and the user stays on the list.
    if (auto inspection = reportIfUnread(gg, OpenInspection::load(context(), record)))
        gg.creaNuovaPagina(creaPaginaWalkaboutInfo(gg, std::move(*inspection)));
}

void RegisterPage::askToDelete(qint64 number)
{
    // The number is captured rather than a card or record, so the answer still applies to the same
    // inspection if the cards change while the question is open.
    gg.alerts().confirm(*this, {"Are you sure?", "You realy want to delete this inspection", {"YES", "NO"}},
                        [this, number] { std::ignore = reportIfUnsaved(gg, store().remove(number)); });
}

} // namespace kob
