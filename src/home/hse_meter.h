#pragma once

#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// An HSE score as a number in a circle, as the name of its level and as a pointer on a scale.
class HseMeter final : public Group {
public:
    explicit HseMeter(Stage& stage);

    void aggiorna(double width);
    /// A score beyond either end of the scale shows as that end.
    void aggiornaLevel(double score);

private:
    double val_ = 0;
    Image& tit_ = createImage(*this, "hse_titolo.png", {91, 24});
    Text& tit2_ = creaText(*this, {}, 12, app_text_color2);
    Image& barra_ = createImage(*this, "hse_barra.png", {});
    Image& level_back_ = createImage(*this, "hse_cerchio.png", {48, 48});
    Text& level_txt_ = creaTextBold(*this, {}, 28);
    Image& punt_ = createImage(*this, "hse_puntatore.png", {40, 48});
    Image& punt_icon_ = createImage(*this, {}, {32, 32});
};

inline HseMeter& creaHSELevel(Group& parent)
{
    return parent.add<HseMeter>();
}

} // namespace kob
