#pragma once

#include "inspections/open_inspection.h"
#include "widgets/page.h"

namespace kob {

/// Stores the name of an answer's photo, which is empty if it has none, and says whether it could.
using SavePhoto = std::function<bool(const FileName&)>;

/// The page that shows the photo of an answer and takes a new one. Nothing changes until "SAVE", which
/// calls `agg` of the sheet beneath and, if that succeeds, closes the page.
[[nodiscard]] std::unique_ptr<Page> creaPaginaDomandaWalkabout(Scene& gg, const OpenInspection& inspection,
                                                               const InspectionAnswer& answer, SavePhoto agg);

} // namespace kob
