#pragma once

#include "home/free_area_card.h"
#include "home/login_panel.h"

namespace kob {

/// What the splash shows while nobody is logged in: the login panel on one half of the screen and the free
/// area on the other.
class LoginScreen final : public Group {
public:
    LoginScreen(Scene& gg, Sync& sync, Action onRead, Action onLoggedIn);

    /// Lays the screen out for the stage's size, with every part at the end of its entry.
    void aggiorna();
    /// Brings the parts in from where they are out of sight.
    void enter();
    /// Takes the panel off the bottom of the screen.
    void leave(const Timing& timing);

    [[nodiscard]] QPointF freeAreaCenter() const { return freeAreaCenter_; }

private:
    void placeFreeArea(QSizeF room);

    Text& tit_area_ = creaTextBold(*this, "Free area", 24);
    Rect& linea_ = createAccentLine(*this);
    WrappedText& desc_area_;
    FreeAreaCard& free_area_;
    /// Fills the place of the panel while that is lifted.
    Rect& back_login_ = creaRect(*this, {});
    LoginPanel& login_;
    QPointF freeAreaCenter_;
};

} // namespace kob
