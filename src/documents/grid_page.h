/*
 * Places a heading and under it the cards of tab_, row by row, while the derived page fills tab_.
 */
#pragma once

#include "widgets/heading_block.h"
#include "widgets/keyed_rows.h"
#include "widgets/page.h"

namespace kob {

/// A heading over a grid of GridCards: one column on a narrow page, otherwise two.
template <class CardType>
class GridPage : public Page {
protected:
    GridPage(Scene& scene, const QString& title, const QString& description)
        : Page(scene, title), heading_(add<HeadingBlock>(title, description))
    {}

    KeyedRows<CardType> tab_;

private:
    void layOut(Column& column) final
    {
        column.place(heading_, kGap);

        const int columns = isNarrow() ? 1 : 2;
        // The added gap makes up for the last column having none: a width of 620 with a gap of 20
        // gives two columns a pitch of 320 and cards of 300.
        const double pitch = (column.width() + kGap) / columns;
        double rowTop = 0;
        int index = 0;
        for (CardType* card : tab_) {
            const int cell = index++ % columns;
            // Read at the first cell only, as extendTo below moves the column's bottom while the
            // row is being filled.
            if (cell == 0)
                rowTop = column.bottom() + kGap;
            card->aggiorna(pitch - kGap);
            card->setLeft(column.left() + cell * pitch).setTop(rowTop);
            column.extendTo(card->bottom());
        }
    }

    HeadingBlock& heading_;
};

} // namespace kob
