#pragma once

#include <QPointF>

namespace kob {

/// One event of one finger.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    /// In points from the top-left corner of the screen.
    QPointF at;
    /// Tells fingers apart.
    int id = 0;
};

enum class KeyPhase { Down, Up };

} // namespace kob
