/*
 * Runs the build cycle of a page: `rebuild` reads the data and then lays out, while `aggiorna`
 * only lays out. A request that comes while the page is covered just marks it stale, and `uncover`
 * makes up for it. Each layout ends by finding the resting position and raising `laidOut`.
 */
#include "widgets/page.h"

#include "display/native_view.h"

namespace kob {
namespace {

constexpr double kWideAbove = 700;
constexpr double kWidePageMargins = 120;
/// How far down the screen the field being edited ends, leaving the rest to the keyboard.
constexpr double kEditingHeight = 0.4;

} // namespace

Page::Page(Scene& scene, QString title) : Group(scene.screen()), titolo(std::move(title)), gg(scene) {}

void Page::aggiornaDati()
{
    // The refresh line belongs to the bar that the pages share, so a page without a refresh action
    // leaves it alone.
    if (aggiorna_funct)
        gg.cancelCarica();
    stale_ = true;
    if (!covered_)
        rebuild();
}

void Page::aggiorna()
{
    const QSizeF screen = screenSize();
    const double width = w_rif() - 2 * kGap;
    Column column((screen.width() - width) / 2, width, gg.barHeight());
    layOut(column);

    const QSizeF size(screen.width(), std::max(screen.height(), column.end()));
    setSize(size);
    back_.setSize(size);
    if (intest)
        intest->toFront();
    findRest();
    laidOut();
}

void Page::keepAboveKeyboard(DisplayObject& input)
{
    aboveKeyboard_ = input;
    findRest();
}

void Page::findRest()
{
    // The weak reference empties with the input, and the page then settles normally. On a screen
    // 800 high the target is 320; an input that ends at 500 gives -180, which moves the page up.
    if (aboveKeyboard_)
        gg.displace(*this, kEditingHeight * screenSize().height() - aboveKeyboard_->screenFrame().bottom());
    else
        gg.settle(*this);
}

void Page::close()
{
    if (!covered_)
        gg.goBack();
}

void Page::open()
{
    rebuild();
    opened();
}

void Page::uncover()
{
    covered_ = false;
    if (stale_)
        rebuild();
}

void Page::rebuild()
{
    stale_ = false;
    readData();
    aggiorna();
}

double Page::w_rif() const
{
    const double width = screenSize().width();
    // A width of exactly 700 is kept whole, while 701 gives 581.
    return width > kWideAbove ? width - kWidePageMargins : width;
}

bool Page::isNarrow() const
{
    return screenSize().width() < kNarrowBelow;
}

void Page::fillWith(NativeView& view, Column& column) const
{
    view.setSize(screenSize() - QSizeF(0, gg.barHeight()));
    // The view already reaches the screen's bottom edge, so an end margin would make the page
    // taller than the screen.
    column.place(view);
    column.setEndMargin(0);
}

} // namespace kob
