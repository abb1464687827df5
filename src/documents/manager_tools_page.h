#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The manager's tools.
[[nodiscard]] std::unique_ptr<Page> creaPaginaManagerTools(Scene& gg, Sync& sync);

} // namespace kob
