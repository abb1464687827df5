#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The categories of the shared experiences.
[[nodiscard]] std::unique_ptr<Page> creaPaginaSafetyMoments(Scene& gg, Sync& sync);

} // namespace kob
