#pragma once

#include "widgets/page.h"

namespace kob {

/// Explains the HSE score and its levels. Its bar carries the log-out button.
[[nodiscard]] std::unique_ptr<Page> creaPaginaInfoHSELevel(Scene& gg);

} // namespace kob
