#pragma once

#include "widgets/page.h"

namespace kob {

/// The page that shows a PDF document or a picture of the documents folder under the top bar.
[[nodiscard]] std::unique_ptr<Page> creaPaginaPdfReader(Scene& gg, const FileName& file,
                                                        const QString& title);

} // namespace kob
