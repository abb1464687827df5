#pragma once

#include "inspections/inspection.h"
#include "widgets/page.h"

namespace kob {

/// Stores the values of an action, and says whether it could.
using SaveAction = std::function<bool(const ActionValues&)>;

/// The page on which the action at `position` of the record is filled in. Nothing changes until "SAVE",
/// which calls `agg` of the sheet beneath and, if that succeeds, closes the page.
[[nodiscard]] std::unique_ptr<Page> creaPaginaRigaWalkabout(Scene& gg, const Inspection& record,
                                                            qsizetype position, SaveAction agg);

} // namespace kob
