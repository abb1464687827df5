#pragma once

#include "meetings/meeting.h"
#include "widgets/page.h"

namespace kob {

/// What the attendee page asks of the meeting's page beneath it. Each returns whether the change is stored.
struct AttendeeActions {
    std::function<bool(const Attendee&)> agg;
    /// Empty for an attendee who is not on the register yet.
    std::function<bool()> rem;
};

/// The page on which one attendee is added, edited or deleted. It closes once the change is stored; if that
/// fails, it stays open with what was typed.
[[nodiscard]] std::unique_ptr<Page>
creaPaginaRigaAttendance(Scene& gg, const QString& title, const Attendee& attendee, AttendeeActions actions);

} // namespace kob
