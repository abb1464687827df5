#pragma once

#include "state/context.h"

#include <QSet>

namespace kob {

/// Fetches pictures ahead of the pages that show them, so that those work offline.
class PicturePrefetcher final : public Owner {
public:
    explicit PicturePrefetcher(Context& context) : context_(context) {}

    /// Does nothing for an empty path, or for a picture that is on the device or on its way. After a few
    /// failed attempts the picture is left until it is asked for again.
    void fetch(const QString& serverPath);

private:
    void attempt(const QString& serverPath, int attemptsLeft);

    Context& context_;
    /// File names.
    QSet<QString> onTheirWay_;
};

} // namespace kob
