#include "state/settling.h"

namespace kob {

Settling Settling::of(const Context& context)
{
    // Every list being written and every download landing is a file in the disk queue.
    return {.transfers = !context.network.underWay().empty(),
            .decoding = context.worker.underWay() > 0,
            .writing = context.disk.underWay() > 0,
            .inFrames = context.disposal.isUnderWay() || context.clock.hasWorkForNextFrame()};
}

} // namespace kob
