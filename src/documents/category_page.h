#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The files of one category of the shared experiences. Opening it clears the category's new-file marks;
/// their dots stay on the page until its next refresh.
[[nodiscard]] std::unique_ptr<Page> creaPaginaFiles(Scene& gg, Sync& sync, const FileCategory& dato);

} // namespace kob
