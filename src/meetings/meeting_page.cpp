/*
 * Shows one meeting with its attendee rows and, while it is editable, lets the user complete it
 * and queue it for upload. Edits from the total field and the attendee pages go through change(),
 * photos through the store's replacePhoto; either way meeting_ takes over a change once it is
 * stored, and readData fills the controls from it. Queuing ends the editing: carica_online2 clears
 * editable_, which readData and layOut consult.
 */
#include "meetings/meeting_page.h"

#include "meetings/attendee_page.h"
#include "meetings/attendee_row.h"
#include "meetings/meeting_store.h"
#include "widgets/heading_block.h"
#include "widgets/photo_flow.h"
#include "widgets/saving.h"
#include "widgets/text_input.h"

namespace kob {
namespace {

constexpr auto kTotalLabel = "Total attendees: *";

class MeetingPage final : public Page {
public:
    // A server meeting is read-only, and so is a device meeting whose number is already queued
    // when the page opens.
    MeetingPage(Scene& scene, const Meeting& meeting, MeetingHome home)
        : Page(scene, meeting.title()),
          meeting_(meeting),
          editable_(home == MeetingHome::Device && !store_.queued().contains(meeting.number())),
          card_(creaTastoAttendance(*this, gg, home))
    {
        meeting_.fillInTotalAttendees();
        tot_attendance_.setShown(editable_);
        fixedTotal_.setShown(!editable_);

        card_.gallery.funct = [this] { askFor(PhotoSource::Library); };
        card_.camera.funct = [this] { askFor(PhotoSource::Camera); };
        tot_attendance_.end_funct = [this] { reg_total_att(); };
        piu_.funct = [this] { openNewAttendee(); };
        btn_.funct = [this] { carica_online2(); };
    }

private:
    void readData() override
    {
        card_.aggiornaDati(meeting_);
        showAttendees();
        for (Control* control : std::initializer_list<Control*>{&card_.gallery, &card_.camera, &piu_})
            control->setShown(editable_);
        // Needs a photo, so for a new meeting without one the button appears after replacePhoto
        // has succeeded and the data is read again.
        btn_.setShown(editable_ && !meeting_.devicePhoto().isEmpty());
    }

    void layOut(Column& column) override
    {
        column.place(card_, kGap);
        column.place(description_, kGap);
        if (tot_attendance_.isShown())
            column.place(tot_attendance_, kGap);
        else
            column.place(fixedTotal_, kGap);
        column.place(intest_atendees_, kGap);
        column.placeAll(tab_);
        if (editable_)
            column.place(piu_, kGap);
        column.place(linea_, kGap);
        column.place(total_, kHalfGap);
        if (editable_)
            column.place(btn_, kGap);
    }

    // Reuses the rows by position. If the second of three attendees goes, the third row is removed
    // and the second is refilled with the former third attendee.
    void showAttendees()
    {
        const std::vector<Attendee> attendees = meeting_.attendees();
        for (; tab_.size() > attendees.size(); tab_.pop_back())
            tab_.back()->removeSelf();
        while (tab_.size() < attendees.size())
            tab_.push_back(&creaRigaAttendees(*this));

        for (qsizetype index = 0; index < std::ssize(tab_); ++index) {
            tab_[index]->aggiornaDati(attendees[index]);
            // Set anew on each pass, with an empty action for a read-only meeting, so that rows
            // which could be opened before the upload lose their action after it.
            tab_[index]->setAction(editable_ ? Action([this, index] { openAttendee(index); }) : Action());
        }
        total_.aggiornaText("Total entries: " + QString::number(attendees.size()));
    }

    /// Makes a change to a copy of the meeting, which the page takes over only once it is on the disk.
    bool change(const std::function<void(Meeting&)>& edit)
    {
        Meeting changed = meeting_;
        edit(changed);
        if (!reportIfUnsaved(gg, store_.update(changed)))
            return false;
        meeting_ = changed;
        aggiornaDati();
        return true;
    }

    void reg_total_att()
    {
        change([this](Meeting& meeting) { meeting.setTotalAttendees(tot_attendance_.getVal()); });
        // Runs whether or not the change was stored: after a failure it puts the meeting's
        // unchanged total back in the field in place of the new entry.
        tot_attendance_.setVal(meeting_.totalAttendees());
        aggiorna();
    }

    void askFor(PhotoSource source)
    {
        askForPhoto(gg, source, meetingPhotoName(meeting_.number()), photoRequests_, [this](NewPhoto photo) {
            // replacePhoto updates meeting_ itself on success, so this doesn't go through
            // change(), which would write the record a second time.
            if (reportIfUnsaved(gg, store_.replacePhoto(meeting_, std::move(photo))))
                aggiornaDati();
        });
    }

    void openNewAttendee()
    {
        const auto agg = [this](const Attendee& attendee) {
            return change([&](Meeting& meeting) { meeting.addAttendee(attendee); });
        };
        gg.creaNuovaPagina(creaPaginaRigaAttendance(gg, "New riga", {}, {.agg = agg}));
    }

    void openAttendee(qsizetype index)
    {
        // The attendee is found again by position, so the index holds as long as the register
        // isn't reordered or shortened while the attendee's page is open.
        const auto agg = [this, index](const Attendee& attendee) {
            return change([&](Meeting& meeting) { meeting.setAttendee(index, attendee); });
        };
        const auto rem = [this, index] {
            return change([&](Meeting& meeting) { meeting.removeAttendee(index); });
        };
        // Numbered from 1 for the reader: the row at index 0 opens as "1".
        gg.creaNuovaPagina(creaPaginaRigaAttendance(gg, QString::number(index + 1),
                                                    meeting_.attendees()[index], {agg, rem}));
    }

    void carica_online2()
    {
        // Until the queue entry is stored, the page stays open and editable.
        if (!reportIfUnsaved(gg, store_.enqueue(meeting_)))
            return;
        // Must come before readData, which hides the buttons and empties the row actions according
        // to it.
        editable_ = false;
        photoRequests_.cancel();
        readData(); // Without a new layout, so that nothing jumps while the page slides away.
        close();
    }

    // Declared ahead of the rest because editable_ asks the store while it is initialised;
    // likewise the fields below take their texts from meeting_.
    MeetingStore store_{context()};
    /// As it is stored, but for the default total, which goes with the next change.
    Meeting meeting_;
    bool editable_;
    /// Ended by the upload: a photo that arrives late must not change a queued meeting.
    Tag photoRequests_;

    MeetingCard& card_;
    HeadingBlock& description_ = add<HeadingBlock>("Description", meeting_.description());
    TextInput& tot_attendance_ =
        creaTextInput(*this, kTotalLabel, meeting_.totalAttendees(), InputType::Number);
    ReadOnlyField& fixedTotal_ = creaTextInputPrecompilato(*this, kTotalLabel, meeting_.totalAttendees());
    AttendeeRow& intest_atendees_ = creaIntestazioneAttendees(*this);
    std::vector<AttendeeRow*> tab_;
    ImageButton& piu_ = creaButtonImage(*this, "icon_aggiungi", {50, 50});
    Rect& linea_ = createAccentLine(*this);
    Text& total_ = creaText(*this, {}, 12);
    Button& btn_ = createConfirmButton(*this, "UPLOAD");
};

} // namespace

std::unique_ptr<Page> creaPaginaAttendanceInfo(Scene& gg, const Meeting& meeting, MeetingHome home)
{
    return std::make_unique<MeetingPage>(gg, meeting, home);
}

} // namespace kob
