#pragma once

#include "meetings/meeting.h"
#include "widgets/page.h"

namespace kob {

/// The form that asks when and where the `copy` of a completed meeting is held, and then stores it.
[[nodiscard]] std::unique_ptr<Page> creaPaginaDuplicateAttendance(Scene& gg, const Meeting& copy);

} // namespace kob
