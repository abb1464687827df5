/*
 * Arranges the free area and the login panel on one screen and animates their coming and going.
 * aggiorna places the panel first, because on an upright screen the panel can outgrow its half and
 * the free area gets the rest. enter uses the places set by aggiorna as the ends of its
 * transitions, so it needs a finished layout; leave moves only the panel.
 */
#include "home/login_screen.h"

namespace kob {
namespace {

constexpr auto kInvitation =
    "Access ORVANE free area to read and consult HSE documents that can guide and help "
    "to improve knowledge of significant Construction HSE aspects.";

constexpr double kWidestCard = 320;
constexpr double kTallestCardProportion = 0.6;
constexpr double kSpacing = 16;
/// What the title, the line and the gaps of the free area's heading are reckoned to take.
constexpr double kHeadingRoom = 72;

constexpr double kRise = 50;
constexpr double kSpeck = 0.01;
/// Where the middle of the panel comes from and goes to, in screen heights from the top.
constexpr double kPanelEntry = 1.25;
constexpr double kPanelExit = 2;

constexpr Timing slideAfter(Duration delay)
{
    return {kSlide.time, kSlide.easing, delay};
}

/// Brings an object to where it stands now, from `distance` lower down.
void riseBy(DisplayObject& object, double distance, const Timing& timing)
{
    // The target is read before the object is moved: with y at 300 and a distance of 50, it jumps
    // to 350 and returns to 300. In the other order it would end where it starts.
    object.transition({.y = object.y(), .alpha = object.alpha()}, timing);
    object.setY(object.y() + distance);
}

void riseAndAppear(DisplayObject& object, Duration delay)
{
    riseBy(object, kRise, slideAfter(delay));
    // Comes after riseBy, which takes the present alpha as its target; set earlier, the object
    // would stay invisible.
    object.setAlpha(0);
}

} // namespace

LoginScreen::LoginScreen(Scene& gg, Sync& sync, Action onRead, Action onLoggedIn)
    : Group(gg.screen()),
      desc_area_(creaTextGroup(*this, kInvitation, 12, app_text_color, Align::Center)),
      free_area_(creaFreeArea(*this, gg.context(), std::move(onRead))),
      login_(createLogin(*this, gg, sync, std::move(onLoggedIn)))
{
    aggiorna();
}

void LoginScreen::aggiorna()
{
    for (const auto& part : children())
        part->cancelTransitions();

    const double width = stage().size().width();
    const double height = stage().size().height();
    const double strip = stage().device().sb_height();
    const bool landscape = width > height;
    login_.aggiorna(landscape ? QRectF(width / 2, strip, width / 2, height - strip)
                              : QRectF(0, height / 2, width, height / 2));
    const QRectF panel = login_.restFrame();
    back_login_.setSize(panel.size());
    back_login_.setOrigin(panel.topLeft());

    const QRectF rest(0, 0, panel.width(), landscape ? height : panel.top());
    freeAreaCenter_ = rest.center();
    placeFreeArea(rest.size() - QSizeF(2 * kGap, strip + 2 * kGap));
}

void LoginScreen::placeFreeArea(QSizeF room)
{
    const double cardWidth = std::min(room.width(), kWidestCard);
    free_area_.aggiorna({cardWidth, std::min(room.height(), kTallestCardProportion * cardWidth)});
    free_area_.setScale(1).setAlpha(1);
    desc_area_.aggiornaDim(room.width() - 2 * kGap);

    // With a text 48 high the shift is 60: in a room of 300, a card of 192 stays below 240, so the
    // heading shows and the card's middle moves down by 60.
    const double shift = (kHeadingRoom + desc_area_.height()) / 2;
    const bool headed = free_area_.height() < room.height() - shift;
    free_area_.setCenter(freeAreaCenter_ + QPointF(0, headed ? shift : 0));

    const double middle = freeAreaCenter_.x();
    desc_area_.setCenterX(middle).setBottom(free_area_.top() - kSpacing).setShown(headed);
    linea_.setCenter({middle, desc_area_.top() - kSpacing / 2}).setShown(headed);
    tit_area_.setCenterX(middle).setBottom(desc_area_.top() - kSpacing).setShown(headed);
}

void LoginScreen::enter()
{
    riseAndAppear(tit_area_, 150ms);
    riseAndAppear(linea_, 200ms);
    riseAndAppear(desc_area_, 250ms);
    free_area_.setScale(kSpeck).setAlpha(0).transition({.alpha = 1, .scale = 1}, slideAfter(kSlide.time));

    // On a screen 800 high with the panel's middle at 600, the distance is 400, so the middle
    // starts at 1000. The background moves by the same distance and stays level with the panel.
    const double distance = kPanelEntry * stage().size().height() - login_.center().y();
    riseBy(back_login_, distance, kSlide);
    riseBy(login_, distance, kSlide);
}

void LoginScreen::leave(const Timing& timing)
{
    login_.endEditing();
    // Ending the edit can start the panel's own glide back to rest, which would compete with the
    // exit.
    login_.cancelTransitions();
    login_.transition({.y = kPanelExit * stage().size().height() - login_.height() / 2}, timing);
}

} // namespace kob
