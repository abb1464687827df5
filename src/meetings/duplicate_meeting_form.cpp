/*
 * Lays out the form for holding a meeting again and supplies MeetingForm with the meeting to work
 * on through draft().
 */
#include "meetings/duplicate_meeting_form.h"

#include "meetings/meeting_form.h"
#include "widgets/heading_block.h"

namespace kob {
namespace {

class DuplicateMeetingForm final : public MeetingForm {
public:
    // The place is read from the parameter, because copy_ is not yet constructed while the base
    // class is.
    DuplicateMeetingForm(Scene& scene, const Meeting& copy)
        : MeetingForm(scene, "Duplicate meeting", copy.place()), copy_(copy)
    {}

private:
    void layOut(Column& column) override
    {
        column.place(heading_, kGap);
        column.place(date_, kGap);
        column.place(place_, kGap);
        column.place(continue_, kGap);
    }

    // Returns by value, so changing one draft affects neither copy_ nor a later draft.
    [[nodiscard]] Meeting draft() const override { return copy_; }

    const Meeting copy_;
    HeadingBlock& heading_ = add<HeadingBlock>("DUPLICATE MEETING", "duplicate a new meeting recording.");
};

} // namespace

std::unique_ptr<Page> creaPaginaDuplicateAttendance(Scene& gg, const Meeting& copy)
{
    return std::make_unique<DuplicateMeetingForm>(gg, copy);
}

} // namespace kob
