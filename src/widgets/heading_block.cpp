/*
 * Stacks a title, a rule and a description from the top down and takes the height that results as
 * its own.
 */
#include "widgets/heading_block.h"

#include "widgets/column.h"

namespace kob {

HeadingBlock::HeadingBlock(Stage& stage, const QString& title, const QString& description,
                           const QColor& color)
    : Group(stage),
      tit_(creaTextGroupBold(*this, title, 18, color)),
      desc_(creaTextGroup(*this, description, 12, color))
{}

void HeadingBlock::setTexts(const QString& title, const QString& description)
{
    tit_.aggiornaText(title);
    desc_.aggiornaText(description);
}

void HeadingBlock::aggiorna(double width)
{
    // Only the title gives way to the inset: with a width of 300 and an inset of 40 it gets 260.
    tit_.aggiornaDim(width - titleInset_);
    Column column(0, width, tit_.bottom());
    column.placeLeft(linea_, kHalfGap);
    column.placeLeft(desc_, kHalfGap);
    setSize({width, column.bottom()});
}

} // namespace kob
