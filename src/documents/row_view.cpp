/*
 * Shows a row of a book by turning its kind into at most two pieces and an arrangement.
 * aggiornaDati sets kind_, fills the texts and pictures and hides the pictures that the kind
 * lacks. aggiorna relies on that kind_ to place the pieces under the headings, and then sets the
 * row's height.
 */
#include "documents/row_view.h"

#include "documents/markup.h"

namespace kob {
namespace {

constexpr double kGapUnderTitle = 5;

/// An empty heading takes no room.
void placeHeading(WrappedText& heading, Column& column, double gapBelow)
{
    // Returning here leaves out the gap below as well.
    if (heading.text().isEmpty())
        return;
    column.place(heading);
    column.skip(gapBelow);
}

} // namespace

RowView::RowView(Stage& stage, Context& context)
    : Group(stage), foto_{createRectImageBase(*this, context)}, foto2_{createRectImageBase(*this, context)}
{}

RowView::Kind RowView::kindNamed(const QString& Riga_tipo)
{
    using enum Piece;
    using enum Arrangement;
    // A kind that names no arrangement is Stacked, and one with a single piece has None as its
    // second, for which place() does nothing.
    static constexpr std::pair<const char*, Kind> kKinds[] = {
        {"1", {Text1}},
        {"2", {Picture1}},
        {"3", {Picture1, Text1, Stacked}},
        {"4", {Text1, Text2, SideBySideIfWide}},
        {"5", {Text1, Picture1, SideBySideIfWide}},
        {"6", {Picture1, Text1, SideBySideIfWide}},
        {"7", {Picture1, Picture2, SideBySideIfWide}},
    };
    for (const auto& [name, kind] : kKinds)
        if (Riga_tipo == name)
            return kind;
    return {};
}

void RowView::aggiornaDati(const BookRow& dati)
{
    kind_ = kindNamed(dati.kind());
    titolo_.aggiornaText(dati.title());
    sottotitolo_.aggiornaText(dati.subtitle());
    // A text that the kind lacks is emptied, because it gets no place in the layout and would
    // otherwise still show what an earlier row put there.
    text1_.aggiornaText(kind_.has(Piece::Text1) ? markupToPlainText(dati.text1()) : QString());
    text2_.aggiornaText(kind_.has(Piece::Text2) ? markupToPlainText(dati.text2()) : QString());

    foto_.show(dati.picture1());
    foto2_.show(dati.picture2());
    foto_.box.setShown(kind_.has(Piece::Picture1));
    foto2_.box.setShown(kind_.has(Piece::Picture2));
}

void RowView::aggiorna(double width)
{
    Column column(kGap, width - 2 * kGap, kGap);
    placeHeading(titolo_, column, kGapUnderTitle);
    placeHeading(sottotitolo_, column, kHalfGap);
    placePieces(column, width);
    setSize({width, column.end()});

    // Copies the size and centre of the first picture's box, so it has to follow placePieces.
    back2_.setSize(foto_.box.frame().size());
    back2_.setCenter(foto_.box.center()).setShown(foto_.box.isShown());
}

void RowView::placePieces(Column& column, double width)
{
    if (kind_.arrangement == Arrangement::Stacked || width < kNarrowBelow) {
        place(kind_.first, column);
        place(kind_.second, column, kGap);
        return;
    }
    // With a width of 800 and a gap of 20, the left piece runs from 20 to 380 and the right one
    // from 420 to 780.
    const double half = width / 2;
    Column leftHalf(kGap, half - 2 * kGap, column.bottom());
    Column rightHalf(half + kGap, half - 2 * kGap, column.bottom());
    place(kind_.first, leftHalf);
    place(kind_.second, rightHalf);
    // The longer half decides where the row ends.
    column.extendTo(std::max(leftHalf.bottom(), rightHalf.bottom()));
}

void RowView::place(Piece piece, Column& column, double gap)
{
    switch (piece) {
    case Piece::None:
        return;
    case Piece::Text1:
        return column.place(text1_, gap);
    case Piece::Text2:
        return column.place(text2_, gap);
    case Piece::Picture1:
        return foto_.placeIn(column, gap);
    case Piece::Picture2:
        return foto2_.placeIn(column, gap);
    }
}

void RowView::Figure::show(const BookPicture& wanted)
{
    // Stores the whole new picture and compares its path with the old one, so a changed
    // heightPerWidth is taken over even when nothing is loaded.
    if (std::exchange(picture, wanted).serverPath != wanted.serverPath)
        box.aggiornaUrl(wanted.serverPath);
}

void RowView::Figure::placeIn(Column& column, double gap) const
{
    // The height follows the column: at a width of 300, a heightPerWidth of 0.5 gives 150.
    box.setSize({column.width(), column.width() * picture.heightPerWidth});
    column.place(box, gap);
}

} // namespace kob
