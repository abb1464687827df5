/*
 * Builds a spinner from a still centre and two rings that turn opposite ways, each ring starting
 * its next turn when the last one ends.
 */
#include "widgets/spinner.h"

#include "widgets/shapes.h"

namespace kob {
namespace {

constexpr QSizeF kSize{40, 40};
constexpr Timing kTurn{2000ms};

void keepTurning(Image& ring, double degrees)
{
    // A full turn looks like none, so this jump is unseen.
    ring.setRotation(0);
    ring.transition({.rotation = degrees}, kTurn, [&ring, degrees] { keepTurning(ring, degrees); });
}

Image& addLayer(Group& spinner, const QString& picture)
{
    Image& layer = createImage(spinner, picture, kSize);
    layer.setMask("mask.png");
    return layer;
}

} // namespace

Group& creaCaricamento(Group& parent)
{
    Group& spinner = creaGruppo(parent);
    addLayer(spinner, "car_centro.png");
    keepTurning(addLayer(spinner, "car_centro_2.png"), 360);
    keepTurning(addLayer(spinner, "car_esterno.png"), -360);
    return spinner;
}

} // namespace kob
