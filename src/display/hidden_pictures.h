#pragma once

// For use inside display/ only.

#include "platform/callback.h"

#include <QtGlobal>

#include <list>

namespace kob {

/// Bounds the memory of decoded photos that are out of sight. Those hidden last keep their pixels, so that
/// a short way back costs no decoding, and a list of any length costs no more than a short one.
class HiddenPictures {
public:
    /// `dropPixels` is run once the pictures hidden after this one need its room.
    void add(const Owner& picture, qsizetype bytes, Action dropPixels);
    /// The picture is in sight again, or gone.
    void remove(const Owner& picture);

private:
    struct Entry {
        const Owner* picture;
        qsizetype bytes;
        Action dropPixels;
    };

    /// Oldest first.
    std::list<Entry> entries_;
    qsizetype bytes_ = 0;
};

} // namespace kob
