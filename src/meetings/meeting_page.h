#pragma once

#include "meetings/meeting_card.h"
#include "widgets/page.h"

namespace kob {

/// The page of one meeting and its register. A meeting on the device that is not queued is completed here
/// and then handed to the upload; any other is only shown. A change shows only once it is stored.
[[nodiscard]] std::unique_ptr<Page> creaPaginaAttendanceInfo(Scene& gg, const Meeting& meeting,
                                                             MeetingHome home);

} // namespace kob
