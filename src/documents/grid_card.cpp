/*
 * Builds a card from a fixed square picture and two texts, which take their places when the card
 * is laid out.
 */
#include "documents/grid_card.h"

#include "state/strings.h"
#include "widgets/column.h"

namespace kob {
namespace {

constexpr qsizetype kMostDescriptionBytes = 60;

} // namespace

GridCard::GridCard(Stage& stage, Context& context, const QString& picturePath, const FileName& pictureName)
    : Card(stage)
{
    creaRect(*this, {kSide, kSide}, app_color_azzurro_scuro);
    createImageFromURL(*this, context, picturePath, pictureName, {kSide, kSide});
}

void GridCard::setTexts(const QString& title, const QString& description)
{
    tit_.aggiornaText(title);
    desc_.aggiornaText(shortenedToBytes(description, kMostDescriptionBytes));
}

void GridCard::aggiorna(double width)
{
    // Texts that need 90 leave the card at 120, and texts that need 150 make it 150 high.
    resize({width, std::max(kSide, layOutTexts(width))});
}

double GridCard::layOutTexts(double width)
{
    // Starts half a gap right of the picture and ends half a gap before the card's right edge.
    Column column(kSide + kHalfGap, width - kSide - 2 * kHalfGap);
    column.placeLeft(tit_, kHalfGap);
    column.placeLeft(linea_, kHalfGap);
    column.placeLeft(desc_, kHalfGap);
    return column.bottom() + kHalfGap;
}

} // namespace kob
