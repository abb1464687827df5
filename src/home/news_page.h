#pragma once

#include "widgets/page.h"

namespace kob {

/// The operator's news site for the logged-in user, with arrows through its history in the bar.
/// Without a network it says so and closes again.
[[nodiscard]] std::unique_ptr<Page> creaPaginaWebView(Scene& gg);

} // namespace kob
