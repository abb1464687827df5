#pragma once

#include "widgets/card.h"
#include "widgets/image_box.h"
#include "widgets/texts.h"

namespace kob {

/// A card of a GridPage: a square picture, and beside it a title and the start of a description.
class GridCard : public Card {
public:
    /// The picture stays the same for as long as the card lives.
    GridCard(Stage& stage, Context& context, const QString& picturePath, const FileName& pictureName);

    /// Lay the card out again afterwards.
    void setTexts(const QString& title, const QString& description);
    /// The card grows if its texts need it to.
    virtual void aggiorna(double width);

protected:
    /// The side of the picture, and the least height of the card.
    static constexpr double kSide = 120;

    /// Places the texts, and gives the height that they need.
    double layOutTexts(double width);

private:
    WrappedText& tit_ = creaTextGroupBold(*this, {}, 12);
    Rect& linea_ = createAccentLine(*this);
    WrappedText& desc_ = creaTextGroupItalic(*this, {}, 10);
};

} // namespace kob
