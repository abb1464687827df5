#pragma once

#include "display/group.h"

namespace kob {

/// Adds a spinner of 40 × 40 points, which turns for as long as it exists.
Group& creaCaricamento(Group& parent);

} // namespace kob
