/*
 * Collects the two fields, sends them through sync_ and turns the result into an alert or a call
 * of onLoggedIn. carica_ is the state that ties this together: logIn creates it and refuses to run
 * while it exists, and takeResult removes it after a failure. After a success it stays, so the
 * form sends nothing more.
 */
#include "home/login_form.h"

#include "widgets/column.h"
#include "widgets/spinner.h"

namespace kob {
namespace {

constexpr double kSpacing = 16;
constexpr double kButtonShare = 0.4;
constexpr double kGapAboveReminder = 30;

/// Nothing for a success.
std::optional<Alert> alertFor(const LoginResult& result)
{
    using enum LoginResult::Outcome;
    switch (result.outcome) {
    case NoNetwork:
        return Alert{"Internet error", "No internet connection founded"};
    case ServerError:
        return Alert{"Error", "General server error"};
    case WrongCredentials:
        return Alert{"Error", "Username or password is incorrect"};
    case OtherCode:
        return Alert{"Error", "General error (#" + result.code + ')'};
    case Success:
        break;
    }
    return std::nullopt;
}

/// The operator's legal line, and one blank before the bold words that follow it, however it ends.
QString beforeLink(const QString& legalLine)
{
    const QString line = legalLine.trimmed();
    // An empty line stays empty, so the bold words have no blank before them.
    return line.isEmpty() ? line : line + ' ';
}

} // namespace

LoginForm::LoginForm(Scene& scene, Sync& sync)
    : Group(scene.screen()),
      gg(scene),
      sync_(sync),
      txt2_(creaTextNormalBold(*this, beforeLink(gg.context().settings.legalLine), "Privacy policy", 8,
                               opener(gg.context().url("/privacy/")))),
      txt3_(creaTextNormalBold(*this, "Dont have an account yet? ", "Sign Up", 12,
                               opener(gg.context().url("/signup/"))))
{
    txt_.funct = opener(QUrl("mailto:" + gg.context().settings.supportAddress));
    btn_.funct = [this] { logIn(); };
    // The button's action must be set before this line, which passes it on to the fields.
    chainFields({&insert_user_, &insert_psw_}, btn_.funct);
    // Both handlers look up onEditing when they run, so the owner can set it after construction.
    for (TextInput* field : {&insert_user_, &insert_psw_})
        field->start_funct = field->end_funct = [this] { run(onEditing); };
}

void LoginForm::aggiorna(double width)
{
    Column column(0, width);
    column.place(insert_user_);
    column.place(insert_psw_, kSpacing);

    // Placed by hand, without moving the column on, so the link at the right and the button at the
    // left share one band. At a width of 270 the button takes 108.
    txt_.setRight(width).setTop(column.bottom() + kGapAboveReminder);
    btn_.aggiorna({kButtonShare * width, kPageButton.height()});
    column.placeLeft(btn_, kSpacing);
    if (carica_)
        carica_->setCenter(btn_.center());

    column.place(txt3_, kSpacing);
    column.place(txt2_, kSpacing);
    setSize({width, column.bottom()});
}

TextInput* LoginForm::editedField() const
{
    for (TextInput* field : {&insert_user_, &insert_psw_})
        if (field->isEditing())
            return field;
    return nullptr;
}

void LoginForm::logIn()
{
    // Hiding the button is not enough to stop a second request, since the fields were given this
    // action too.
    if (carica_)
        return;
    btn_.setShown(false);
    carica_ = creaCaricamento(*this);
    carica_->setCenter(btn_.center());
    sync_.logIn(insert_user_.getVal(), insert_psw_.getVal(), *this,
                [this](const LoginResult& result) { takeResult(result); });
}

void LoginForm::takeResult(const LoginResult& result)
{
    if (const std::optional<Alert> failure = alertFor(result)) {
        btn_.setShown(true);
        carica_->removeSelf();
        gg.alerts().show(*failure);
    } else {
        run(onLoggedIn);
    }
}

Action LoginForm::opener(const QUrl& url) const
{
    return [this, url] { gg.system().openUrl(url); };
}

} // namespace kob
