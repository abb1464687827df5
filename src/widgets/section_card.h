#pragma once

#include "widgets/badge.h"
#include "widgets/card.h"
#include "widgets/column.h"
#include "widgets/heading_block.h"

namespace kob {

/// The card that leads to a section or a category: a heading block, an arrow, a count badge and
/// possibly a picture.
class SectionCard : public Card {
public:
    SectionCard(Stage& stage, const QString& title, const QString& description, const QString& picture = {});

    /// The card is as high as its content needs, and at least `leastHeight`.
    void aggiorna(double width, double leastHeight = 0);
    /// Lay the card out again afterwards.
    void aggiornaDati(const QString& title, const QString& description)
    {
        heading_.setTexts(title, description);
    }
    /// Sets the badge.
    void aggiornaNot2(double count);

protected:
    HeadingBlock& heading_;
    Image& freccia_ = createImage(*this, "icon_arrow_right.png", {32, 32});

private:
    /// Places what a subclass shows under the description.
    virtual void layOutContent(Column& /*column*/) {}
    void placeBadge();

    Image* image_ = nullptr;
    Badge& notifica_ = creaNotifica(*this);
};

inline SectionCard& creaBottonePrimaPagina(Group& parent, const QString& title, const QString& description,
                                           const QString& picture = {})
{
    return parent.add<SectionCard>(title, description, picture);
}

} // namespace kob
