#pragma once

#include "display/transition.h"

#include <QSizeF>

namespace kob {

constexpr double kGap = 25;
constexpr double kHalfGap = 12.5;
/// A page or a row narrower than this uses its narrow layout.
constexpr double kNarrowBelow = 500;
/// The band of the top bar, below the status strip.
constexpr double kBandHeight = 44;
/// "CONTINUE", "SAVE", "UPLOAD" and their like.
constexpr QSizeF kPageButton{270, 40};

/// Pages, the top bar and whatever moves along with them.
constexpr Timing kSlide{300ms, Easing::OutQuad};

} // namespace kob
