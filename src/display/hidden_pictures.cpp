/*
 * Keeps hidden pictures' pixels within a budget by dropping the longest hidden first; one bigger
 * than the whole budget drops its own at once.
 */
#include "display/hidden_pictures.h"

#include <algorithm>

namespace kob {
namespace {

constexpr qsizetype kMostBytes = 32 << 20;

} // namespace

void HiddenPictures::add(const Owner& picture, qsizetype bytes, Action dropPixels)
{
    remove(picture);
    entries_.push_back({&picture, bytes, std::move(dropPixels)});
    bytes_ += bytes;
    while (bytes_ > kMostBytes) {
        // The action must leave the entry listed, as the next line reads the front again.
        entries_.front().dropPixels();
        remove(*entries_.front().picture);
    }
}

void HiddenPictures::remove(const Owner& picture)
{
    const auto entry = std::ranges::find(entries_, &picture, &Entry::picture);
    if (entry == entries_.end())
        return;
    bytes_ -= entry->bytes;
    entries_.erase(entry);
}

} // namespace kob
