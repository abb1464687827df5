#pragma once

#include "state/context.h"

namespace kob {

/// What keeps the app from having settled, for whoever waits for it: `drive`, the benchmark and the tests
/// all ask here, so that none of them misses a kind of work.
struct Settling {
    /// Transfers with the server. They end through the event loop, unless the server stalls.
    bool transfers = false;
    /// Answers and pictures being decoded on the worker. They end through the event loop, and soon.
    bool decoding = false;
    /// Lists and downloads on their way to the disk. They end through the event loop, and soon.
    bool writing = false;
    /// Work that needs frames to end: large lists let go a slice a frame, and work put off to the next frame.
    bool inFrames = false;

    [[nodiscard]] static Settling of(const Context& context);

    /// Whether some of the work ends through the event loop alone, with no frame.
    [[nodiscard]] bool awaitsEvents() const { return transfers || decoding || writing; }
    /// Whether no work is under way.
    [[nodiscard]] bool isSettled() const { return !awaitsEvents() && !inFrames; }
};

} // namespace kob
