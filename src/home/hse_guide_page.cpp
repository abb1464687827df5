/*
 * Builds a static page of text and pictures whose arrangement depends on the width. layOut runs
 * down one column: the levels first, on a ground of their own, then the targets and the score
 * table. Pairs of figures are stacked on a narrow page and spread side by side on a wide one;
 * spread leaves the column where it was, so its callers must extend the column themselves.
 */
#include "home/hse_guide_page.h"

#include "home/log_out.h"
#include "widgets/heading_block.h"

namespace kob {
namespace {

constexpr auto kTitle = "HSE Level Guide";
constexpr auto kIntroduction =
    "This guide explains the scoring system behind your HSE level. Each month, positive and negative "
    "factors are assessed and together make up a manager's score. The pictures below show the score range "
    "of every level, from \"Zombie\" to \"HSE Safety Ranger\". Managers start with a score of 25 points.";

/// The share of a wide page's content that the first picture takes, margins included.
constexpr double kExampleShare = 0.66;

/// A picture that keeps its proportions at any width.
class Figure final : public Image {
public:
    Figure(Stage& stage, const QString& name, QSizeF proportions)
        : Image(stage, Picture::artwork(name), {}), proportions_(proportions)
    {}

    // Scales both sides by one factor: 881 by 191 at a width of 440.5 becomes 95.5 high.
    void aggiorna(double width) { setSize(proportions_ * width / proportions_.width()); }

private:
    QSizeF proportions_;
};

struct FigurePair {
    Figure& left;
    Figure& right;
};

void stack(Column& column, const FigurePair& pair, double gapAbove, double gapBetween)
{
    column.place(pair.left, gapAbove);
    column.place(pair.right, gapBetween);
}

/// Each against its edge of the column, with their tops level.
void spread(Column& column, const FigurePair& pair, double gapAbove, double figureWidth)
{
    const double top = column.bottom() + gapAbove;
    pair.left.aggiorna(figureWidth);
    pair.right.aggiorna(figureWidth);
    pair.left.setLeft(column.left()).setTop(top);
    pair.right.setRight(column.right()).setTop(top);
}

class HseGuidePage final : public Page {
public:
    explicit HseGuidePage(Scene& scene) : Page(scene, kTitle)
    {
        tasti_barra = {{"icon_log_out", [this] { askToLogOut(*this); }}};
    }

private:
    void layOut(Column& column) override
    {
        placeLevels(column);
        column.skip(kGap);
        // Sized from the column's bottom, so this must come after the levels and before anything
        // below them is placed.
        back2_.setSize({screenSize().width(), column.bottom()});

        column.place(targetsTitle_, kGap);
        placeRow(column, targetsFirstRow_);
        placeRow(column, targetsSecondRow_);
        column.place(scoreTitle_, kGap);
        placeRow(column, scoreTable_);
    }

    void placeLevels(Column& column)
    {
        column.place(heading_, kGap);
        column.place(example_, kGap + kHalfGap,
                     isNarrow() ? column.width() : kExampleShare * w_rif() - 2 * kGap);
        if (isNarrow())
            return stack(column, levels_, 2 * kGap, kHalfGap);
        // Taking a gap off each half leaves two gaps between the figures.
        spread(column, levels_, 2 * kGap, column.width() / 2 - kGap);
        // At a width of 264 the figures are 112 and 123 high. Centring the right one on the left
        // lifts it by 5.5, so it still ends 5.5 below the left one, and it is the right one that
        // bounds the column.
        levels_.right.setCenterY(levels_.left.center().y());
        column.extendTo(levels_.right.bottom());
    }

    void placeRow(Column& column, const FigurePair& row)
    {
        if (isNarrow())
            return stack(column, row, kGap, kGap);
        spread(column, row, kGap, column.width() / 2);
        // Heights within a row can differ: at a width of 269 the second row of targets is 44 high
        // on the left and 65 on the right. The lower bottom counts, or the next item would overlap
        // the taller figure.
        column.extendTo(std::max(row.left.bottom(), row.right.bottom()));
    }

    Figure& figure(const QString& name, QSizeF proportions) { return add<Figure>(name, proportions); }
    WrappedText& title(const QString& text)
    {
        return creaTextGroupBold(*this, text, 18, app_text_color, Align::Center);
    }

    Rect& back2_ = creaRect(*this, {}, app_color);
    HeadingBlock& heading_ = add<HeadingBlock>(kTitle, kIntroduction, app_text_color2);
    Figure& example_ = figure("hse_veteran_guide.png", {881, 191});
    FigurePair levels_{figure("Hse_level_guide_01.png", {264, 112}),
                       figure("Hse_level_guide_02.png", {264, 123})};

    WrappedText& targetsTitle_ = title("KOB MANAGEMENT MONTHLY TARGETS");
    FigurePair targetsFirstRow_{figure("hse_month_sx.png", {269, 65}), figure("hse_month_dx.png", {269, 65})};
    FigurePair targetsSecondRow_{figure("hse_month_sx2.png", {269, 44}),
                                 figure("hse_month_dx2.png", {269, 65})};

    WrappedText& scoreTitle_ = title("HSE SCORE");
    FigurePair scoreTable_{figure("hse_tab_sx.png", {269, 367}), figure("hse_tab_dx.png", {269, 367})};
};

} // namespace

std::unique_ptr<Page> creaPaginaInfoHSELevel(Scene& gg)
{
    return std::make_unique<HseGuidePage>(gg);
}

} // namespace kob
