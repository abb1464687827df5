#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The root of the page stack: the profile header, and a card for each section that the user's areas open.
/// It follows the login record by itself.
[[nodiscard]] std::unique_ptr<Page> creaMusei(Scene& gg, Sync& sync);

} // namespace kob
