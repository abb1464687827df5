#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The table of contents of the book with this `Libro_id`, with a search that narrows it to the pages with
/// a hit. If the book is not on the device yet, it asks the server for it.
[[nodiscard]] std::unique_ptr<Page> creaPaginaManagerTools3(Scene& gg, Sync& sync, const QString& id);

} // namespace kob
