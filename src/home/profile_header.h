#pragma once

#include "home/hse_meter.h"
#include "widgets/buttons.h"
#include "widgets/page.h"

namespace kob {

/// The band at the top of the home page: who is logged in and, for a user who has one, the HSE score.
/// It follows the login record by itself.
class ProfileHeader final : public PageHeader {
public:
    /// A user with a score taps the header for `onHeader`; any other taps the name for `onName`.
    ProfileHeader(Stage& stage, Context& context, Action onHeader, Action onName);

    void aggiornaDim(double width);
    void aggiornaDati();

private:
    [[nodiscard]] bool hasScore() const { return login_.hasArea(Area::HseScore); }

    const LoginRecord& login_;
    Rect& back_ = creaRect(*this, {}, app_color);
    Image& icon_kob_ = createImage(*this, "logo_splash.png", {50, 50});
    Link& nome_ = add<Link>("Surname Name", TextStyle{Face::Bold, 22, app_text_color2});
    Text& pos_ = creaText(*this, "position", 12, app_text_color2);
    HseMeter& level_ = creaHSELevel(*this);
    Text& version_ = creaTextItalic(*this, QString("ver: ") + app_version, 8, app_text_color2);
};

inline ProfileHeader& creaProfiloUtente(Group& parent, Context& context, Action onHeader, Action onName)
{
    return parent.add<ProfileHeader>(context, std::move(onHeader), std::move(onName));
}

} // namespace kob
