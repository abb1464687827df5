/*
 * Lets the band follow a drag, feeds the gauge while the band is fully out, and slides the band to
 * rest when the drag ends.
 */
#include "app/top_bar.h"

#include "display/stage.h"

namespace kob {

TopBar::TopBar(Stage& stage) : Group(stage), stripHeight_(stage.device().sb_height())
{
    car_.setTop(stripHeight_ + 1);
    aggiornaGrandezze(stage.size().width());
}

void TopBar::moveBand(double distance)
{
    barra_.cancelTransitions();
    barra_.setY(std::clamp(barra_.y() + distance, -kBandHeight, 0.0));
    h_rif2_ = barra_.bottom();
}

void TopBar::feedGauge(double distance)
{
    // A step of zero halts a running slide where it is.
    moveBand(0);
    if (barra_.y() == 0)
        car_.pull(distance);
    else
        car_.empty();
}

void TopBar::controll(Position position)
{
    car_.release();
    // Half of strip and band together decides: at a full height of 100, a band hidden by 50 comes
    // back.
    const bool shown =
        position == Position::Nearest ? -barra_.y() <= h_rif() / 2 : position == Position::Shown;
    const double target = shown ? 0 : -kBandHeight;
    h_rif2_ = h_rif() + target;
    barra_.cancelTransitions();
    if (barra_.y() != target)
        barra_.transition({.y = target}, kSlide);
}

void TopBar::aggiornaGrandezze(double width)
{
    barra_.aggiorna(width);
    hideFill_.setSize({width, stripHeight_});
    hide2_.setSize({width, stage().device().lh()});
    hide2_.setCenterY(stripHeight_);
}

} // namespace kob
