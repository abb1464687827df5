#include "widgets/download_poller.h"

namespace kob {
namespace {

constexpr auto kPollPeriod = 300ms;

} // namespace

void DownloadPoller::watch(const SharedFile& file)
{
    tim_.cancel();
    const bool present =
        !context_.in_download.contains(file.id()) && context_.documents.contains(file.localName());
    const int percent = present ? 100 : context_.in_download.value(file.id());
    show_(percent < 100 ? std::optional(QString::number(percent) + '%') : std::nullopt);
    // A download that has reached 100 % can still fail, so only the file ends the watch.
    if (!present)
        tim_ = context_.clock.after(kPollPeriod, *this, [this, file] { watch(file); });
}

} // namespace kob
