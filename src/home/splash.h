#pragma once

#include "home/login_screen.h"

namespace kob {

/// Covers the screen, and takes every touch, from the start of the app or a logout until a user's session
/// has begun. It plays the intro, and becomes the login screen if nobody is logged in.
class Splash final : public Control {
public:
    /// Starts the intro and the reads of the books. `onV` runs when the intro has ended.
    Splash(Stage& stage, Sync& sync, Action onV);

    /// Hands over the scene that lies beneath, which has to outlast the splash. With a stored login, or
    /// after a successful one, the splash starts the session and removes itself.
    void anima(Scene& gg);

private:
    /// Where the splash stands. It makes way for the pages of the free area.
    enum class Place { OnScreen, Aside, Leaving };

    void aggiorna();
    [[nodiscard]] double logoSide() const;
    [[nodiscard]] double restingX() const { return place_ == Place::Aside ? -width() : 0; }

    void advanceIntro();
    void endIntro();
    void showLoginScreen(Scene& gg);
    void slideTo(Place place);
    void startSession();
    /// The same, in the frames after the one that stored the login.
    void startSessionAfterLogin();
    void leave();

    Sync& sync_;
    Action onV_;
    Rect& back3_ = creaRect(*this, {});
    Image& back2_ = createRectImage(*this, "login_bg.jpg", {});
    /// The backdrop of the intro, and then the strip behind the status bar.
    Rect& back_;
    Image& logo_ = createImage(*this, "logo_splash.png", {});
    Image& logo2_ = createImage(*this, "logo_splash2.png", {});
    Image& video_;
    LoginScreen* loginScreen_ = nullptr;

    Timer intro_;
    int introFrames_ = 0;
    /// Owns the transitions by which the splash turns into the login screen.
    Tag entry_;
    Place place_ = Place::OnScreen;
};

inline Splash& creaSplash(Group& parent, Sync& sync, Action onV)
{
    return parent.add<Splash>(sync, std::move(onV));
}

} // namespace kob
