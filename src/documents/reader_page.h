#pragma once

#include "documents/book_place.h"
#include "sync/sync.h"
#include "widgets/page.h"

namespace kob {

/// The page on which a book is read, starting at `place`. Its buttons, the arrows in the bar and a swipe
/// turn through the whole book. A search, open from the start if there are `filtri`, narrows the page on
/// show to its matching rows, and ends with the next turn.
[[nodiscard]] std::unique_ptr<Page> creaPaginaCapitoloLibro(Scene& gg, Sync& sync, const QString& id_libro,
                                                            const BookPlace& place,
                                                            const QStringList& filtri);

} // namespace kob
