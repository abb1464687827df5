#pragma once

#include "app/refresh_gauge.h"
#include "app/title_bar.h"
#include "widgets/control.h"

namespace kob {

/// The top of every screen. Its band slides up under the status strip while a long page is scrolled, and
/// comes back when the page does.
class TopBar final : public Group {
public:
    enum class Position { Nearest, Shown, Collapsed };

    explicit TopBar(Stage& stage);

    [[nodiscard]] TitleBar& barra() const { return barra_; }
    [[nodiscard]] RefreshGauge& gauge() const { return car_; }

    /// The full height: the strip and the band.
    [[nodiscard]] double h_rif() const { return barra_.height(); }
    /// The height that is visible, or will be once the band has come to rest.
    [[nodiscard]] double h_rif2() const { return h_rif2_; }

    /// One step of a drag, positive downwards, that the band follows.
    void moveBand(double distance);
    /// One step of a drag that feeds the gauge, as long as the band is fully shown.
    void feedGauge(double distance);
    /// The end of a drag, or a request: releases the gauge and slides the band to a position.
    void controll(Position position = Position::Nearest);

    void aggiornaGrandezze(double width);

private:
    double stripHeight_;
    TitleBar& barra_ = add<TitleBar>(stripHeight_);
    /// Covers the band as it slides under the strip.
    Control& hide_ = add<Control>();
    Rect& hideFill_ = creaRect(hide_, {}, app_color);
    Rect& hide2_ = creaRect(*this, {}, withAlpha(app_back, 0.1));
    RefreshGauge& car_ = add<RefreshGauge>();
    double h_rif2_ = stripHeight_ + kBandHeight;
};

} // namespace kob
