#pragma once

#include "home/login_form.h"

namespace kob {

/// The login form under its heading. While a field is being edited, the whole panel rises to keep that
/// field clear of the keyboard.
class LoginPanel final : public Group {
public:
    LoginPanel(Scene& gg, Sync& sync, Action onLoggedIn);

    /// Fills `area` of the screen, and grows upwards out of it if the form needs more room.
    void aggiorna(const QRectF& area);
    /// Where the panel stands while no field is being edited.
    [[nodiscard]] QRectF restFrame() const { return {QPointF(x(), y_r_), bounds().size()}; }
    void endEditing();

private:
    void placeForm();
    void followEditing();
    /// Where the panel belongs now: at rest, or lifted for a field.
    [[nodiscard]] double f_y() const;

    Rect& back_ = creaRect(*this, {});
    Rect& linea_ = createAccentLine(*this);
    Text& tit_ = creaTextBold(*this, "Reserved area", 24);
    LoginForm& cont_;
    double y_r_ = 0;
};

inline LoginPanel& createLogin(Group& parent, Scene& gg, Sync& sync, Action onLoggedIn)
{
    return parent.add<LoginPanel>(gg, sync, std::move(onLoggedIn));
}

} // namespace kob
