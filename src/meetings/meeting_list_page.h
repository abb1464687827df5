#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The meetings: those on the device that are still to be sent, and those that the server has.
[[nodiscard]] std::unique_ptr<Page> creaPaginaAttendance(Scene& gg, Sync& sync);

} // namespace kob
