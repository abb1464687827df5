#pragma once

#include <QDomDocument>

#include <chrono>

namespace kob {

using Seconds = std::chrono::duration<double>;

/// A copy of an animated SVG as it stands at `time`. Qt Svg animates by the wall clock only.
///
/// Understands `<animate>` and `<animateTransform>` with `begin`, `dur` and `values`, which are lists of
/// numbers. The values are evenly spaced, and each step eases in and out. An animation holds its first
/// value until it begins and its last once it has ended. Throws when one is malformed.
[[nodiscard]] QDomDocument stillAt(const QDomDocument& animated, Seconds time);

} // namespace kob
