#pragma once

#include "display/group.h"
#include "display/image.h"
#include "display/rect.h"
#include "widgets/palette.h"

namespace kob {

// Each is added to `parent` with its top-left corner at the origin.

inline Group& creaGruppo(Group& parent)
{
    return parent.add<Group>();
}

inline Rect& creaRect(Group& parent, QSizeF size, const QColor& fill = app_back)
{
    return parent.add<Rect>(size, fill);
}

inline Rect& creaRectRound(Group& parent, QSizeF size, double radius, const QColor& fill = app_back)
{
    return parent.add<Rect>(size, fill, radius);
}

/// A picture of the app's own, stretched to `size`.
inline Image& createImage(Group& parent, const QString& name, QSizeF size)
{
    return parent.add<Image>(Picture::artwork(name), size);
}

/// A picture of the app's own that covers `size` and keeps its proportions.
inline Image& createRectImage(Group& parent, const QString& name, QSizeF size)
{
    return parent.add<Image>(Picture::covering(name), size);
}

/// The short line under a title.
inline Rect& createAccentLine(Group& parent)
{
    return creaRect(parent, {80, 2}, app_color_azzurro_scuro);
}

/// The thin line along the bottom edge of a row or a field.
class Underline final : public Rect {
public:
    explicit Underline(Stage& stage) : Rect(stage, {}, app_color_azzurro_scuro) {}

    void placeUnder(QSizeF row)
    {
        setSize({row.width(), 1});
        setBottom(row.height());
    }
};

} // namespace kob
