/*
 * Shows the device's meetings above those the server holds, as two runs of cards that share one
 * paged row count. readData fetches both lists, cuts them to the rows in view and dresses each
 * card for its state: queued, editable or sent. Storing, queuing and deleting go through
 * MeetingStore, whose refresh after a successful change is how the list catches up, so the actions
 * here don't touch the cards themselves.
 */
#include "meetings/meeting_list_page.h"

#include "meetings/duplicate_meeting_form.h"
#include "meetings/meeting_page.h"
#include "meetings/meeting_store.h"
#include "meetings/new_meeting_form.h"
#include "state/json.h"
#include "widgets/keyed_rows.h"
#include "widgets/paged_list_page.h"
#include "widgets/saving.h"

#include <span>

namespace kob {
namespace {

// Clamps at both ends, as a span's first() is undefined for a count above its size, and a negative
// count would turn into a huge unsigned one.
std::span<const Meeting> firstFew(const std::vector<Meeting>& meetings, qsizetype most)
{
    return std::span(meetings).first(std::clamp<qsizetype>(most, 0, std::ssize(meetings)));
}

class MeetingListPage final : public PagedListPage {
public:
    MeetingListPage(Scene& scene, Sync& sync) : PagedListPage(scene, "Meeting")
    {
        aggiorna_funct = [&sync] { sync.aggiornaDatiAttendance(); };
        new_attendace_.funct = [this] {
            if (const auto number = reportIfUnread(gg, store_.nextNumber()))
                gg.creaNuovaPagina(creaPaginaNewAttendance(gg, *number));
        };
        // Registers for the refresh that MeetingStore sends after a stored change; without it a
        // deleted or queued meeting would keep its old card.
        context().views.groups_attendance.add(*this);
    }

private:
    void readData() override
    {
        const std::vector<Meeting> local = store_.all();
        const std::vector<Meeting> completed =
            viewsOf<Meeting>(context().stores.dati_attendance.value("records"));
        showLocal(firstFew(local, rows()));
        // Local meetings use up the rows first. With 20 rows, 5 local and 40 completed meetings, 5
        // and 15 are shown out of 45; with 25 local ones, 20 are shown and the remainder of -5 is
        // clamped to 0.
        showCompleted(firstFew(completed, rows() - std::ssize(local)));
        setTotalRows(std::ssize(local) + std::ssize(completed));
    }

    void layOut(Column& column) override
    {
        column.place(new_attendace_, kGap);
        column.place(localHeading_, kGap);
        column.placeAll(localCards_, kGap);
        column.place(completedHeading_, 2 * kGap);
        column.placeAll(completedCards_, kGap);
        placeFooter(column, completedHeading_);
    }

    void showLocal(std::span<const Meeting> meetings)
    {
        // Read once for the whole list, so that the database isn't opened again for each card.
        const QSet<qint64> in_caricamento = store_.queued();
        localCards_.show(
            meetings, [](const Meeting& meeting) { return QString::number(meeting.number()); },
            [this](const Meeting&) -> auto& { return creaTastoAttendance(*this, gg, MeetingHome::Device); },
            [&](MeetingCard& card, const Meeting& meeting) {
                card.aggiornaDati(meeting);
                if (in_caricamento.contains(meeting.number()))
                    markQueued(card);
                else
                    offerEditing(card, meeting);
            });
    }

    void showCompleted(std::span<const Meeting> meetings)
    {
        completedCards_.show(
            meetings, &Meeting::serverId,
            [this](const Meeting&) -> auto& { return creaTastoAttendance(*this, gg, MeetingHome::Server); },
            [this](MeetingCard& card, const Meeting& meeting) {
                card.aggiornaDati(meeting);
                offerDuplicating(card, meeting);
            });
    }

    // Takes back what offerEditing may have set on the same card before the meeting was queued:
    // the trash button and the action that opens the page.
    static void markQueued(MeetingCard& card)
    {
        card.showState(UploadState::Queued);
        card.trash.setShown(false);
        card.funct = {};
    }

    void offerEditing(MeetingCard& card, const Meeting& meeting)
    {
        // A photo is what makes a meeting ready to send; MeetingPage shows its UPLOAD button on
        // the same condition.
        card.showState(meeting.devicePhoto().isEmpty() ? UploadState::Incomplete : UploadState::Ready);
        card.trash.setShown(true);
        // The actions hold copies of the meeting, since the vector it comes from is gone once
        // readData returns.
        card.funct = [this, meeting] { openMeeting(meeting, MeetingHome::Device); };
        card.trash.funct = [this, meeting] { askToDelete(meeting); };
        card.freccia.funct = [this, meeting] { std::ignore = reportIfUnsaved(gg, store_.enqueue(meeting)); };
    }

    void offerDuplicating(MeetingCard& card, const Meeting& meeting)
    {
        card.showState(UploadState::Sent);
        card.duplicate.setShown(true);
        card.funct = [this, meeting] { openMeeting(meeting, MeetingHome::Server); };
        card.duplicate.funct = [this, meeting] {
            // Fetched at the press and not when the card is filled, because the number stays free
            // only until a meeting is stored under it.
            if (const auto number = reportIfUnread(gg, store_.nextNumber()))
                gg.creaNuovaPagina(creaPaginaDuplicateAttendance(gg, meeting.duplicate(*number)));
        };
    }

    void openMeeting(const Meeting& meeting, MeetingHome home)
    {
        gg.creaNuovaPagina(creaPaginaAttendanceInfo(gg, meeting, home));
    }

    void askToDelete(const Meeting& meeting)
    {
        const Alert question{"Are you sure?", "You realy want to delete this meeting", {"YES", "NO"}};
        gg.alerts().confirm(*this, question,
                            [this, meeting] { std::ignore = reportIfUnsaved(gg, store_.remove(meeting)); });
    }

    MeetingStore store_{context()};

    Button& new_attendace_ = creaButtonIcon(*this, "icon_aggiungi_solo.png", "NEW MEETING");
    HeadingBlock& localHeading_ = add<HeadingBlock>(
        "Meetings to be completed", "Register of the meetings to be completed before the data transmission.");
    KeyedRows<MeetingCard> localCards_;
    HeadingBlock& completedHeading_ = add<HeadingBlock>(
        "Meetings completed", "Register of the meetings already completed and transmitted.");
    KeyedRows<MeetingCard> completedCards_;
};

} // namespace

std::unique_ptr<Page> creaPaginaAttendance(Scene& gg, Sync& sync)
{
    return std::make_unique<MeetingListPage>(gg, sync);
}

} // namespace kob
