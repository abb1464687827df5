#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The books, which anybody may read.
[[nodiscard]] std::unique_ptr<Page> creaPaginaManagerTools2(Scene& gg, Sync& sync);

} // namespace kob
