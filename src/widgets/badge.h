#pragma once

#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// A count in a red disc, which widens to a pill for a long number. It is hidden at 0 and below.
class Badge final : public Group {
public:
    static constexpr double kDiameter = 20;

    Badge(Stage& stage, double count);

    /// The centre stays where it is.
    void setCount(double count);

private:
    Rect& back_ = creaRectRound(*this, {kDiameter, kDiameter}, kDiameter / 2, app_color_rosso);
    Text& t_ = creaTextBold(*this, {}, 17, app_text_color2);
};

inline Badge& creaNotifica(Group& parent, double count = 0)
{
    return parent.add<Badge>(count);
}

/// The badge without a number.
inline Rect& createRedDot(Group& parent)
{
    return creaRectRound(parent, {Badge::kDiameter, Badge::kDiameter}, Badge::kDiameter / 2, app_color_rosso);
}

} // namespace kob
