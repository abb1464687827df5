#pragma once

#include "documents/book.h"
#include "widgets/column.h"
#include "widgets/image_box.h"
#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// Shows a row of a book's page: its title and subtitle, and the texts and pictures of its kind.
class RowView final : public Group {
public:
    RowView(Stage& stage, Context& context);

    /// A picture whose path is unchanged is not loaded again. Lay the row out again afterwards.
    void aggiornaDati(const BookRow& dati);
    void aggiorna(double width);

private:
    enum class Piece { None, Text1, Text2, Picture1, Picture2 };
    enum class Arrangement { Stacked, SideBySideIfWide };

    struct Kind {
        Piece first = Piece::None;
        Piece second = Piece::None;
        Arrangement arrangement = Arrangement::Stacked;

        [[nodiscard]] bool has(Piece piece) const { return piece == first || piece == second; }
    };

    /// A picture's box, and what it was last told to show.
    struct Figure {
        ImageBox& box;
        BookPicture picture{};

        void show(const BookPicture& wanted);
        void placeIn(Column& column, double gap) const;
    };

    /// One that is unknown has no pieces.
    [[nodiscard]] static Kind kindNamed(const QString& Riga_tipo);
    void placePieces(Column& column, double width);
    void place(Piece piece, Column& column, double gap = 0);

    Kind kind_;
    Rect& back2_ = creaRect(*this, {}, app_color_azzurro_scuro);
    WrappedText& titolo_ = creaTextGroupBold(*this, {}, 21);
    WrappedText& sottotitolo_ = creaTextGroupItalic(*this, {}, 17);
    WrappedText& text1_ = creaTextGroup(*this, {}, 14);
    WrappedText& text2_ = creaTextGroup(*this, {}, 14);
    Figure foto_;
    Figure foto2_;
};

inline RowView& creaRigaPagina(Group& parent, Context& context)
{
    return parent.add<RowView>(context);
}

} // namespace kob
