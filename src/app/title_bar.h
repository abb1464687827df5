#pragma once

#include "widgets/control.h"
#include "widgets/metrics.h"
#include "widgets/shapes.h"

namespace kob {

/// The coloured strip behind the status bar and the band below it, which holds the logo and the buttons.
/// It takes every touch that none of them takes.
class TitleBar final : public Control {
public:
    TitleBar(Stage& stage, double stripHeight) : Control(stage), stripHeight_(stripHeight) {}

    [[nodiscard]] QRectF band() const { return {0, stripHeight_, width(), kBandHeight}; }

    void aggiorna(double width)
    {
        const QSizeF size(width, stripHeight_ + kBandHeight);
        setSize(size);
        back_.setSize(size);
    }

private:
    double stripHeight_;
    Rect& back_ = creaRect(*this, {}, app_color);
};

} // namespace kob
