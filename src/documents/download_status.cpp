/*
 * Shows either the icon or a progress text, as the poller reports: no value means the icon.
 */
#include "documents/download_status.h"

namespace kob {
namespace {

constexpr QSizeF kIconSize{23, 17};

} // namespace

DownloadStatus::DownloadStatus(Stage& stage, Context& context)
    : Group(stage),
      status_(createImage(*this, "icon_load_caricato.png", kIconSize)),
      poller_(context, [this](const std::optional<QString>& progress) { show(progress); })
{
    setSize(kIconSize);
}

void DownloadStatus::show(const std::optional<QString>& progress)
{
    status_.setShown(!progress);
    if (progress && !status2_)
        status2_ = &creaTextItalic(*this, *progress, 8, app_color_grigio);
    if (status2_) {
        status2_->aggiornaText(progress.value_or(QString()));
        // Aligned after each change of text, as its width varies; the hidden icon still gives the
        // position.
        status2_->setRight(status_.right()).setCenterY(status_.center().y());
    }
}

} // namespace kob
