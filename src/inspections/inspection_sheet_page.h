#pragma once

#include "inspections/open_inspection.h"
#include "widgets/page.h"

namespace kob {

/// The sheet of one inspection: its card, its questions, its totals, its actions and "UPLOAD". Every change
/// is stored as it is made, so the user may leave at any moment.
[[nodiscard]] std::unique_ptr<Page> creaPaginaWalkaboutInfo(Scene& gg, OpenInspection inspection);

} // namespace kob
