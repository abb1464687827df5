/*
 * Lays out a bordered card with a picture above a footer, and takes the picture from the list of
 * books. aggiorna derives each part from the card's bounds, while aggiornaDati changes only the
 * picture, so either can run without the other.
 */
#include "home/free_area_card.h"

#include "state/json.h"

namespace kob {
namespace {

/// It lies half inside the card's edge and half outside.
constexpr double kBorder = 3;
constexpr QMarginsF kHalfBorder = QMarginsF(kBorder, kBorder, kBorder, kBorder) / 2;
constexpr double kCornerRadius = 2;
constexpr double kFooterHeight = 50;
constexpr double kPadding = 8;

void cover(auto& object, const QRectF& rect)
{
    object.setSize(rect.size());
    object.setOrigin(rect.topLeft());
}

} // namespace

FreeAreaCard::FreeAreaCard(Stage& stage, Context& context, Action onRead)
    : Group(stage),
      context_(context),
      border_(add<GradientRect>(QSizeF(), withAlpha(Qt::black, 0.3), Qt::transparent, kCornerRadius))
{
    button_.funct = std::move(onRead);
    context.views.groups_libri.add(*this);
    aggiornaDati();
}

void FreeAreaCard::aggiorna(QSizeF size)
{
    setSize(size);
    cover(border_, bounds() + kHalfBorder);
    cover(back_, bounds() - kHalfBorder);

    // On a card of 300 by 180 the picture starts at (1.5, 3) and measures 297 by 127, above the
    // footer's 50.
    const QRectF picture = bounds() - QMarginsF(kBorder / 2, kBorder, kBorder / 2, kFooterHeight);
    cover(back2_, picture);
    cover(image_, picture);

    button_.setRight(size.width() - kPadding).setBottom(size.height() - kPadding);
    text_.setLeft(kPadding).setCenterY(button_.center().y());
}

void FreeAreaCard::aggiornaDati()
{
    const QJsonObject book = firstOf(context_.stores.dati_libri.value("libri"));
    // An empty list leaves the present picture in place.
    if (!book.isEmpty())
        image_.aggiornaUrl(textOf(book["Libro_foto"]));
}

} // namespace kob
