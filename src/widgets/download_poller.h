#pragma once

#include "state/context.h"
#include "state/shared_file.h"

namespace kob {

/// Keeps a row, a tile or a card told of how far its document has come. It is a member of what it tells.
class DownloadPoller : public Owner {
public:
    /// Is given the progress as it is shown, such as "42%", or nothing once the document is on the device.
    using Show = std::function<void(const std::optional<QString>& progress)>;

    DownloadPoller(Context& context, Show show) : context_(context), show_(std::move(show)) {}

    /// Reports at once, and then every 300 ms until the document is there.
    void watch(const SharedFile& file);

private:
    Context& context_;
    Show show_;
    Timer tim_;
};

} // namespace kob
