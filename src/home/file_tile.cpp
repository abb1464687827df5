/*
 * Fills a reusable tile with one file and keeps its download state in view. show stores the file,
 * lays out the parts and hands the file to tim_, whose reports arrive in showProgress.
 */
#include "home/file_tile.h"

#include "state/strings.h"
#include "widgets/metrics.h"

namespace kob {
namespace {

constexpr qsizetype kTitleBytes = 12;
constexpr double kReleasedAlpha = 0.1;
constexpr double kMissingAlpha = 0.2;

} // namespace

FileTile::FileTile(Scene& gg)
    : Control(gg.screen()), tim_(gg.context(), [this](const auto& progress) { showProgress(progress); })
{
    fadeWhenPressed(back_, kReleasedAlpha);
    funct = [this, &gg] { openDocument(gg, file_); };
}

void FileTile::show(const SharedFile& file, double width)
{
    // The tap handler reads this member when it runs, so a tile that is filled again opens its
    // latest file.
    file_ = file;
    setSize({width, kHeight});
    back_.setSize({width, kHeight});
    icon_.aggiornaImage(Picture::artwork(fileIcon(file)));
    icon_.setCenterX(width / 2).setTop(kHalfGap);
    nome_.aggiornaText(shortenedToBytes(file.title(), kTitleBytes));
    nome_.setCenterX(width / 2).setBottom(kHeight - kHalfGap);
    tim_.watch(file);
}

void FileTile::showProgress(const std::optional<QString>& progress)
{
    icon_.setAlpha(progress ? kMissingAlpha : 1);
    status_.aggiornaText(progress.value_or(""));
    status_.setCenter(icon_.center());
}

} // namespace kob
