/*
 * Downloads a picture under its cached name and tries again after `kRetryDelay` when that fails.
 * `onTheirWay_` holds the name through the waits between attempts too, so a second `fetch` of the
 * same picture starts nothing meanwhile.
 */
#include "sync/picture_prefetcher.h"

#include "sync/answer.h"

namespace kob {
namespace {

constexpr int kAttempts = 5;

} // namespace

void PicturePrefetcher::fetch(const QString& serverPath)
{
    const FileName name = cachedPictureName(serverPath);
    if (!name.isEmpty() && !onTheirWay_.contains(name.text()))
        attempt(serverPath, kAttempts);
}

void PicturePrefetcher::attempt(const QString& serverPath, int attemptsLeft)
{
    const FileName name = cachedPictureName(serverPath);
    // From 5, the attempts run with 5, 4, 3, 2 and 1 left; the call with 0 only frees the name, so
    // that a later `fetch` can start over.
    if (attemptsLeft == 0 || context_.documents.contains(name)) {
        onTheirWay_.remove(name.text());
        return;
    }

    onTheirWay_.insert(name.text());
    const auto onOutcome = [=, this](bool succeeded) {
        if (succeeded)
            onTheirWay_.remove(name.text());
        else
            context_.clock.after(kRetryDelay, *this, [=, this] { attempt(serverPath, attemptsLeft - 1); });
    };
    context_.downloader.fetch(*this, {.serverPath = serverPath,
                                      .name = name,
                                      .onOutcome = onOutcome,
                                      .content = Downloader::Content::Picture});
}

} // namespace kob
