/*
 * Names the colours that the widgets share as compile-time constants, and derives translucent
 * variants from them.
 */
#pragma once

#include <QColor>

namespace kob {

constexpr QColor app_color{0, 66, 139};
constexpr QColor app_back{255, 255, 255};
// Page backgrounds use this one, and rectangles made without a fill use `app_back`; the values are
// equal but can be changed apart.
constexpr QColor app_back2{255, 255, 255};
constexpr QColor app_text_color{0, 66, 139};
constexpr QColor app_text_color2{255, 255, 255};
constexpr QColor app_color_azzurro{241, 249, 255};
constexpr QColor app_color_azzurro_scuro{188, 224, 253};
constexpr QColor app_color_giallo{254, 186, 5};
constexpr QColor app_color_grigio{125, 125, 125};
constexpr QColor app_color_grigio_chiaro{170, 170, 170};
constexpr QColor app_color_rosso{191, 44, 42};
constexpr QColor app_color_verde{60, 153, 73};
constexpr QColor app_click_color{254, 186, 5};

// Works on its own copy, so the shared constants stay as they are. `alpha` runs from 0,
// transparent, to 1, opaque.
[[nodiscard]] inline QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace kob
