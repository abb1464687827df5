#pragma once

#include "widgets/download_poller.h"
#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// How far a document has come: a percentage, and then the icon that says that it is on the device.
/// It is as large as that icon, and the percentage ends at its right edge.
class DownloadStatus final : public Group {
public:
    DownloadStatus(Stage& stage, Context& context);

    void watch(const SharedFile& file) { poller_.watch(file); }

private:
    void show(const std::optional<QString>& progress);

    Image& status_;
    /// Made when it is first needed: most documents of a long list have arrived long ago.
    Text* status2_ = nullptr;
    DownloadPoller poller_;
};

} // namespace kob
