#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The completed inspections that still have an open action.
[[nodiscard]] std::unique_ptr<Page> creaPaginaWalkAboutAzioni(Scene& gg, Sync& sync);

} // namespace kob
