#pragma once

#include "sync/sync.h"
#include "widgets/buttons.h"
#include "widgets/scene.h"
#include "widgets/text_input.h"

namespace kob {

/// The e-mail address, the password, the button that sends them and three links. It sends one request at a
/// time, and reports a failure in an alert.
class LoginForm final : public Group {
public:
    LoginForm(Scene& scene, Sync& sync);

    /// The login record holds the new user.
    Action onLoggedIn;
    /// The editing of a field has begun or ended.
    Action onEditing;

    void aggiorna(double width);
    /// The field that is being edited, or null.
    [[nodiscard]] TextInput* editedField() const;

private:
    void logIn();
    void takeResult(const LoginResult& result);
    [[nodiscard]] Action opener(const QUrl& url) const;

    Scene& gg;
    Sync& sync_;
    TextInput& insert_user_ = creaTextInput(*this, "Email address", {}, InputType::Email);
    TextInput& insert_psw_ = creaTextInput(*this, "Password", {}, InputType::Password);
    Link& txt_ = add<Link>("Forgot your password?", TextStyle{Face::Regular, 12, app_text_color});
    Group& txt2_;
    Group& txt3_;
    Button& btn_ = creaButton(*this, "LOG IN");
    /// Turns in the button's place, and exists only while a request is under way or has succeeded.
    Weak<Group> carica_;
};

inline LoginForm& creaInserimentoLogin(Group& parent, Scene& gg, Sync& sync)
{
    return parent.add<LoginForm>(gg, sync);
}

} // namespace kob
