/*
 * Stacks a heading and a subclass's content in a column, derives the card's height from them, and
 * then fits arrow, badge and picture to that size. The badge can also change by itself, without a
 * new layout.
 */
#include "widgets/section_card.h"

namespace kob {
namespace {

constexpr double kBadgeRoom = 50;

} // namespace

SectionCard::SectionCard(Stage& stage, const QString& title, const QString& description,
                         const QString& picture)
    : Card(stage), heading_(add<HeadingBlock>(title, description))
{
    heading_.setTitleInset(kBadgeRoom);
    if (!picture.isEmpty())
        image_ = &createRectImage(underlay(), picture, {});
}

void SectionCard::aggiorna(double width, double leastHeight)
{
    Column column(kGap, width - 2 * kGap);
    column.place(heading_, kHalfGap);
    layOutContent(column);
    // A column that ends at 100 needs 132 for the 32-high arrow, plus two half gaps, so a
    // `leastHeight` of 120 has no effect.
    const QSizeF size(width, std::max(leastHeight, column.bottom() + freccia_.height() + 2 * kHalfGap));
    resize(size);

    freccia_.setRight(column.right()).setBottom(size.height() - kHalfGap);
    // Comes after `resize`, because the badge is placed by the card's bounds.
    placeBadge();
    if (image_) {
        image_->setSize(sidePictureSize(size));
        image_->setRight(width).setAlpha(sidePictureAlpha(size));
    }
}

void SectionCard::aggiornaNot2(double count)
{
    notifica_.setCount(count);
    placeBadge();
}

void SectionCard::placeBadge()
{
    notifica_.setRight(bounds().right() - kGap).setTop(kHalfGap);
}

} // namespace kob
