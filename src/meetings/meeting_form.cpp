/*
 * Lets CONTINUE follow the place field and, when it is pressed, completes the derived form's draft
 * with date and place, has it stored and swaps the form for the meeting's page.
 */
#include "meetings/meeting_form.h"

#include "meetings/meeting_page.h"
#include "meetings/meeting_store.h"
#include "widgets/saving.h"

namespace kob {

MeetingForm::MeetingForm(Scene& scene, const QString& title, const QString& place)
    : Page(scene, title), place_(creaTextInput(*this, "Place: *", place))
{
    place_.end_funct = [this] { controll_continue(); };
    continue_.funct = [this] { storeAndMoveOn(); };
}

void MeetingForm::storeAndMoveOn()
{
    Meeting meeting = draft();
    meeting.setDateAndPlace(date_.val(), place_.getVal());
    // A failed save leaves the form open with its input.
    if (!reportIfUnsaved(gg, save([&] { return MeetingStore(context()).insert(meeting); })))
        return;
    gg.creaNuovaPagina(creaPaginaAttendanceInfo(gg, meeting, MeetingHome::Device), Scene::Push::Replacing);
}

} // namespace kob
