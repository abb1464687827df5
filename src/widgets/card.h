#pragma once

#include "widgets/control.h"
#include "widgets/shapes.h"

namespace kob {

/// A card or a row: a plain background that is tinted while it is pressed. What a subclass adds lies
/// above the tint, and what it adds to `underlay()` beneath it.
class Card : public Control {
public:
    explicit Card(Stage& stage, const QColor& fill = app_color_azzurro)
        : Control(stage), back_(creaRect(*this, {}, fill))
    {
        fadeWhenPressed(on_);
    }

protected:
    void resize(QSizeF size)
    {
        setSize(size);
        back_.setSize(size);
        on_.setSize(size);
    }

    [[nodiscard]] Group& underlay() const { return underlay_; }

private:
    Rect& back_;
    Group& underlay_ = creaGruppo(*this);
    Rect& on_ = creaRect(*this, {}, withAlpha(app_click_color, 0.5));
};

/// A card with a picture beside its texts shows it broadly and faintly up to this width.
constexpr double kWidestNarrowCard = 400;

/// The size of that picture, which stands against the right edge of a card of this size.
[[nodiscard]] inline QSizeF sidePictureSize(QSizeF card)
{
    return {card.width() * (card.width() > kWidestNarrowCard ? 0.5 : 0.75), card.height()};
}

[[nodiscard]] inline double sidePictureAlpha(QSizeF card)
{
    return card.width() > kWidestNarrowCard ? 0.5 : 0.15;
}

} // namespace kob
