#include "widgets/badge.h"

#include "state/json.h"

namespace kob {

Badge::Badge(Stage& stage, double count) : Group(stage)
{
    setCount(count);
}

void Badge::setCount(double count)
{
    const QPointF place = center();
    t_.aggiornaText(textOf(count));
    const QSizeF size(std::max(kDiameter, t_.width() + 10), kDiameter);
    setSize(size);
    back_.setSize(size);
    t_.setCenter(back_.center());
    setCenter(place).setShown(count > 0);
}

} // namespace kob
