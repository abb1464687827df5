#pragma once

#include "widgets/page.h"

namespace kob {

/// The form for a new inspection. "CONTINUE" stores it under the next local number, and its sheet then takes
/// the form's place.
[[nodiscard]] std::unique_ptr<Page> creaPaginaNewWalkabout(Scene& gg);

} // namespace kob
