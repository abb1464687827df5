#pragma once

#include "display/group.h"
#include "sync/sync.h"

namespace kob {

/// If a list that the screens need has yet to arrive, lays a veil with a spinner over the whole screen.
/// It takes every touch, and goes by itself with the read that completes the lists.
void coverDuringFirstLoad(Group& parent, Sync& sync);

} // namespace kob
