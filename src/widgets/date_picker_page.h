#pragma once

#include "widgets/page.h"

namespace kob {

/// The page on which the user chooses a day and, if `shownFormat` has a time, an hour and a minute.
/// "SET" hands the choice to `onSet` and closes the page. The seconds stay those of `initial`.
[[nodiscard]] std::unique_ptr<Page> creaPaginaDataPiker(Scene& gg, const DateRecord& initial,
                                                        const QString& shownFormat,
                                                        const Callback<const DateRecord&>& onSet);

} // namespace kob
