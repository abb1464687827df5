#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The inspections: those on the device that are still to be sent, and those that the server has.
[[nodiscard]] std::unique_ptr<Page> creaPaginaWalkAbout(Scene& gg, Sync& sync);

} // namespace kob
