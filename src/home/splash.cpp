#include "home/splash.h"

#include "documents/books_page.h"
#include "home/first_load_overlay.h"

#include <cmath>

namespace kob {
namespace {

constexpr QColor kBackdrop{39, 59, 122};
constexpr int kIntroPictures = 175;
constexpr int kFramesPerPicture = 2;
/// The side to which the logo goes on its way out of the login screen.
constexpr double kSmallLogo = 160;
constexpr double kSpeck = 0.01;

constexpr Timing kIntroFade{50ms, Easing::OutQuad};
constexpr Timing kLogoGrowth{200ms, Easing::OutQuad};
constexpr Timing kExit{300ms, Easing::InQuad};
/// How far the logo and the photo fly up, in screen heights.
constexpr double kExitFlight = 1.5;

Picture introPicture(int number)
{
    return Picture::artwork(QString("intro/intro_%1.jpg").arg(number));
}

} // namespace

Splash::Splash(Stage& stage, Sync& sync, Action onV)
    : Control(stage),
      sync_(sync),
      onV_(std::move(onV)),
      back_(creaRect(*this, {}, kBackdrop)),
      video_(add<Image>(introPicture(0), QSizeF(stage.size().width(), stage.size().width())))
{
    back2_.setShown(false);
    logo_.setShown(false);
    aggiorna();
    stage.resized.connect(*this, [this] { aggiorna(); });
    intro_ = clock().everyFrame(*this, [this] { advanceIntro(); });
    sync.startBooks();
    // The intro leaves time to decode what the home page will show.
    sync.prepareSession();
}

void Splash::anima(Scene& gg)
{
    if (gg.context().dati_login.isLoggedIn())
        startSession();
    else
        showLoginScreen(gg);
}

void Splash::aggiorna()
{
    if (place_ == Place::Leaving)
        return removeSelf();

    const QSizeF screen = stage().size();
    clipTo(screen);
    cancelTransitions();
    setX(restingX());
    back3_.setSize(screen);
    back2_.setSize(screen);
    back_.setSize({screen.width(), loginScreen_ ? stage().device().sb_height() : screen.height()});
    video_.setCenter(bounds().center());
    for (Image* logo : {&logo_, &logo2_}) {
        logo->setSize({logoSide(), logoSide()});
        logo->setCenter(bounds().center());
    }

    if (loginScreen_) {
        entry_.cancel();
        logo_.setShown(false);
        loginScreen_->aggiorna();
    }
}

double Splash::logoSide() const
{
    const Device& device = stage().device();
    const bool small = device.isTablet() || (device.isAndroid() && width() > height());
    return std::min(small ? height() / 4 : width() / 2, std::min(width(), height()) / 2);
}

void Splash::advanceIntro()
{
    if (const int number = ++introFrames_ / kFramesPerPicture; number < kIntroPictures)
        video_.aggiornaImage(introPicture(number));
    else
        endIntro();
}

void Splash::endIntro()
{
    intro_.cancel();
    video_.transition({.alpha = 0, .scale = kSpeck}, kIntroFade);
    logo2_.setShown(false);
    // The photo lies behind the backdrop. Decoded in the pause that follows, it holds up no animation.
    logo_.setShown(true).setScale(kSpeck).transition({.scale = 1}, kLogoGrowth,
                                                     [this] { back2_.setShown(true); });
    run(onV_);
}

void Splash::showLoginScreen(Scene& gg)
{
    const auto read = [this, &gg] {
        gg.creaNuovaPagina(creaPaginaManagerTools2(gg, sync_));
        slideTo(Place::Aside);
    };
    gg.returningHome.connect(*this, [this] { slideTo(Place::OnScreen); });
    loginScreen_ = &add<LoginScreen>(gg, sync_, read, [this] { startSessionAfterLogin(); });
    loginScreen_->enter();

    back2_.setShown(false);
    tween(clock(), entry_, kSlide, [this](double progress) {
        back_.setSize({width(), std::lerp(height(), stage().device().sb_height(), progress)});
    });

    const Timing timing{.time = kSlide.time, .easing = kSlide.easing, .tag = &entry_};
    const QPointF corner = loginScreen_->freeAreaCenter() - logo_.bounds().center();
    logo_.transition({.x = corner.x(), .y = corner.y(), .scale = kSmallLogo / logoSide()}, timing,
                     [this, timing] { logo_.transition({.alpha = 0, .scale = kSpeck}, timing); });
}

void Splash::slideTo(Place place)
{
    if (place_ == Place::Leaving)
        return;
    place_ = place;
    cancelTransitions();
    transition({.x = restingX()}, kSlide);
}

void Splash::startSession()
{
    sync_.startSession();
    coverDuringFirstLoad(*parent(), sync_);
    leave();
}

void Splash::startSessionAfterLogin()
{
    // Storing the login, starting the session and the first frame of leaving each take a good part of a
    // frame, so each has one of its own. Until the splash moves or the cover comes over it, it hides the
    // whole screen and costs little to draw.
    clock().inNextFrame(*this, [this] {
        sync_.startSession();
        clock().inNextFrame(*this, [this] {
            coverDuringFirstLoad(*parent(), sync_);
            leave();
        });
    });
}

void Splash::leave()
{
    place_ = Place::Leaving;
    back3_.setShown(false);
    for (Image* picture : {&logo_, &back2_})
        picture->transition({.y = picture->y() - kExitFlight * height()}, kExit);
    if (loginScreen_)
        loginScreen_->leave(kExit);
    back_.transition({.alpha = 0}, kExit, [this] { removeSelf(); });
}

} // namespace kob
