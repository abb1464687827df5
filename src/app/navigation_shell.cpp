/*
 * Keeps the stack of pages and slides between the top two. `push` and `pop` first finish a slide
 * under way, then change the stack and start the next slide, and only then call the pages' own
 * code. While a slide runs, the touch rule ignores touches, and `endOfSlide_` holds the work still
 * due: final places, removal of a dropped page, and touches accepted again. Running that work
 * early is how a slide is cut short.
 */
#include "app/navigation_shell.h"

namespace kob {
namespace {

// Keeps a ratio of 82 to 22 at a height of 17, which makes the width about 63.4.
constexpr QSizeF kLogoSize{17.0 * 82 / 22, 17};
constexpr double kLogoClearance = 4;

} // namespace

NavigationShell::NavigationShell(Stage& stage, TouchRule& touchRule)
    : Group(stage),
      touchRule_(touchRule),
      titolo_(createImage(barre_.barra(), "logo_orvane_bianco.png", kLogoSize)),
      back_btn_(barre_.barra().add<BarButton>(BarEntry{"back_arrow"}))
{
    slider_.setTopAnim(barre_);
    slider_.setSize(stage.size());
    back_.setSize(stage.size());
    touchRule_.setScroller(slider_);
}

// In both, the pages' own code runs last, when the stack and the slide agree: it may push or pop in turn.

void NavigationShell::push(std::unique_ptr<Page> page, Scene::Push how)
{
    // Must come before `old` is read, since ending a slide can itself push, pop or remove pages.
    finishSlides();
    Page* const old = tab_.empty() ? nullptr : tab_.back();
    Page& opened = slider_.insert(std::move(page));
    tab_.push_back(&opened);
    slider_.setPage(opened);
    if (old)
        slide(*old, opened, Direction::Forward,
              how == Scene::Push::Replacing && old != tab_.front() ? old : nullptr);

    opened.open();
    showTopPage();
    if (old)
        old->frontChanged(false);
}

void NavigationShell::pop()
{
    finishSlides();
    if (tab_.size() < 2)
        return;
    Page& leaving = *tab_.back();
    // The page leaves the stack now but lives until its slide ends, as it is still on the screen.
    tab_.pop_back();
    Page& returning = *tab_.back();
    if (leaving.aggiorna_funct)
        barre_.gauge().cancelCarica();
    slider_.setPage(returning);
    slide(leaving, returning, Direction::Back, &leaving);

    returning.uncover();
    showTopPage();
    leaving.frontChanged(false);
}

void NavigationShell::showTopPage()
{
    barre_.gauge().empty();
    barre_.gauge().setCarica(tab_.back()->aggiorna_funct);
    barre_.controll(TopBar::Position::Shown);
    tab_.back()->findRest();
    aggiornaTasti();
}

void NavigationShell::slide(Page& from, Page& to, Direction direction, Page* dropped)
{
    // With a width of 375 and a direction of 1, `to` moves from 375 to 0 while `from` moves from 0
    // to -375; a direction of -1 mirrors both.
    const auto placePages = [this, &from, &to, direction](double progress) {
        const double distance = slider_.width() * static_cast<int>(direction);
        from.setX(-distance * progress);
        to.setX(distance * (1 - progress));
    };
    // A replaced page is still in `tab_` and is erased here before it is removed, so no dangling
    // pointer stays. After a pop the erase finds nothing.
    endOfSlide_ = [this, placePages, &to, dropped] {
        placePages(1);
        if (dropped) {
            std::erase(tab_, dropped);
            dropped->removeSelf();
        }
        touchRule_.setLevel(TouchRule::Level::Accepting);
        to.frontChanged(true);
    };

    placePages(0);
    // The page arriving is made in this frame and starts to move in the next: a frame that did both, and drew
    // the whole screen anew, would miss the screen's refresh.
    Timing timing = kSlide;
    timing.delay = clock().frameLength();
    slide_ = tween(clock(), *this, timing, placePages, [this] { endSlide(); });
    touchRule_.setLevel(TouchRule::Level::Ignoring);
    from.cover();
}

void NavigationShell::finishSlides()
{
    // A page that arrives may start the next slide.
    while (endOfSlide_)
        endSlide();
}

void NavigationShell::endSlide()
{
    // The tween stops first, or it would go on moving pages that may be gone. The exchange empties
    // `endOfSlide_` before the work runs, so a slide started by `frontChanged` can store its own.
    slide_.cancel();
    run(std::exchange(endOfSlide_, {}));
}

void NavigationShell::aggiornaTasti()
{
    const QRectF band = barre_.barra().band();
    const bool canGoBack = tab_.size() > 1;
    back_btn_.setTop(band.top()).setShown(canGoBack);
    titolo_.setCenter(band.center());
    // The centred logo moves right only where it would come within 4 points of the back button.
    if (canGoBack)
        titolo_.setLeft(std::max(titolo_.left(), back_btn_.right() + kLogoClearance));

    tasti_.removeChildren();
    // Buttons are laid from right to left, so the first entry stands at the right edge.
    double edge = band.right();
    for (const BarEntry& entry : tab_.back()->tasti_barra)
        edge = tasti_.add<BarButton>(entry).setRight(edge).setTop(band.top()).left();
}

void NavigationShell::aggiorna()
{
    // A running slide would go on placing pages, so it ends before any of them is laid out anew.
    finishSlides();
    const QSizeF screen = stage().size();
    slider_.setSize(screen);
    back_.setSize(screen);
    barre_.aggiornaGrandezze(screen.width());
    for (Page* page : tab_) {
        page->aggiorna();
        // Covered pages wait one new screen width to the left, out of sight.
        page->setX(isOnTop(*page) ? 0 : -screen.width());
    }
    slider_.setPage(*tab_.back());
    showTopPage();
}

} // namespace kob
