/*
 * Drives the login page as a user would, against a test server that can be stopped, healed or told
 * to fail in a chosen way. A test switches the app on, waits out the intro, types into the form
 * and then checks what is on screen, what is stored and what the server was asked. The stored
 * login.json is the thread between the tests: it appears with a login, carries it over a restart,
 * and goes on logout or when the server refuses it. Faults have to be set before the tap or start
 * that sends the request.
 */
#include "support/journey_test.h"
#include "support/settling.h"

namespace kob::test {
namespace {

using server::kForeman;
using server::kManager;

constexpr auto kLoginPath = "/API/v1.4/login/";

class LoginJourney : public JourneyTest {
protected:
    // Enter on the email field moves on to the password, so the second text lands there. The
    // password field is still being edited on return; logIn() needs one more Enter to submit.
    void typeIn(const server::Login& login)
    {
        tap("Email address");
        user->type(login.username);
        user->pressEnter();
        user->type(login.password);
    }

    void logIn(const server::Login& login)
    {
        typeIn(login);
        user->pressEnter();
        user->wait(500ms);
    }

    /// Whether a tap on the first card of the home page opens its page.
    bool homeTakesTouches()
    {
        tap("DOCUMENTS");
        // The home page itself counts as one entry, so only a second one means that a page opened.
        return scene().attivita().tab().size() > 1;
    }

    /// How far down the screen the middle of the form field with this label stands.
    double heightOfField(const QString& label)
    {
        return user->find(label).object->parent()->screenFrame().center().y() / user->stage().size().height();
    }
};

TEST_F(LoginJourney, TheIntroShowsEachPictureForTwoFramesAndThenTheLogo)
{
    switchOn();
    user->launch();
    const Duration frame = context().clock.frameLength();

    EXPECT_TRUE(shows("intro_0.jpg"));
    // Pictures 0 to 174 at two frames each make 350 frames. Frame 349 is the second one of picture
    // 174 (349 / 2 = 174), and one frame more brings the logo.
    user->wait(349 * frame);
    EXPECT_TRUE(shows("intro_174.jpg"));
    EXPECT_FALSE(shows("logo_splash.png"));
    user->wait(frame);
    EXPECT_TRUE(shows("logo_splash.png"));

    user->wait(600ms);
    EXPECT_FALSE(homeTakesTouches());
    user->wait(1s);
    EXPECT_TRUE(shows("LOG IN"));
    // A bare point is tapped, with the form on screen: the page behind it must not react.
    user->tap(QPointF(187, 200));
    EXPECT_EQ(scene().attivita().tab().size(), 1);
    EXPECT_FALSE(context().clock.wantsFrames());
}

TEST_F(LoginJourney, ALoginLastsOverARestartWithoutNetworkAndLeavesNothingToTheNextUser)
{
    start();
    logIn(kManager);
    EXPECT_TRUE(shows("Ferraro Giulia"));
    EXPECT_FALSE(shows("Email address"));
    const QStringList managersHome = texts();

    // With the server gone, the same texts can only come from what the first session stored.
    server.stop();
    start();
    EXPECT_EQ(texts(), managersHome);

    tap("HSE Manager");
    tap("icon_log_out.png");
    user->answer("NO");
    EXPECT_TRUE(stored("login.json"));
    tap("icon_log_out.png");
    user->answer("OK");
    EXPECT_FALSE(stored("login.json"));
    // Logging out tears the scene down and plays the intro again, hence the wait before the form
    // can be used.
    EXPECT_EQ(user->scene(), nullptr);
    EXPECT_TRUE(shows("intro_0.jpg"));

    user->wait(kIntroAndHandOver);
    server.start();
    // Only the login gets a good answer; the other requests under /API fail. Any list entry on the
    // foreman's home would therefore be left over from the manager.
    server.fail("/API", Fault::status(500));
    server.fail(kLoginPath, Fault::body(QJsonDocument(server.loginAnswer(kForeman.username)).toJson()));
    logIn(kForeman);
    EXPECT_TRUE(shows("Okafor Tom"));
    EXPECT_TRUE(shows("No files uploaded!"));
    EXPECT_FALSE(shows("MEETING"));
    EXPECT_TRUE(context().stores.dati_walkabout.value("records").toArray().isEmpty());
}

TEST_F(LoginJourney, EachFailureShowsItsAlertAndKeepsWhatWasTyped)
{
    // A failing HTTP status and a response code inside an answer are told apart: status 502 gives
    // the general server error, while code 500 is quoted in the message. An answer that parses but
    // holds an empty login counts as a server error too.
    const std::pair<Fault, Alert> failures[] = {
        {Fault::cutShort(), {"Internet error", "No internet connection founded"}},
        {Fault::status(502), {"Error", "General server error"}},
        {Fault::body(R"({"autenticazione": [{}]})"), {"Error", "General server error"}},
        {Fault::responseCode("404"), {"Error", "Username or password is incorrect"}},
        {Fault::responseCode("500"), {"Error", "General error (#500)"}},
    };
    start();
    fillIn("Email address", kForeman.username);
    user->wait(300ms);
    fillIn("Password", kForeman.password);

    for (const auto& [fault, alert] : failures) {
        server.fail(kLoginPath, fault);
        tap("LOG IN");
        user->wait(100ms);
        // The assertion leaves the test on a wrong message, before the next line dereferences the
        // current alert.
        ASSERT_EQ(alertMessage(), alert.message);
        EXPECT_EQ(*user->stage().alerts().current(), alert);
        EXPECT_FALSE(stored("login.json"));
        user->answer("OK");
    }

    server.heal();
    // Nothing is typed again, so this login succeeds only if both fields kept their text through
    // all the failures.
    tap("LOG IN");
    user->wait(500ms);
    EXPECT_TRUE(shows("Okafor Tom"));
}

TEST_F(LoginJourney, ALostATrickledOrAnOversizedAnswerEndsInItsAlertAndOneRequest)
{
    const Alert internetError{"Internet error", "No internet connection founded"};
    start();
    fillIn("Email address", kForeman.username);
    user->wait(300ms);
    fillIn("Password", kForeman.password);

    // The oversized answer came through the link: the link is not to blame.
    const std::pair<Fault, Alert> failures[] = {
        {Fault::dropAfterRequest(), internetError},
        {Fault::oversized(Network::kDefaultLargestAnswer + 1, false), {"Error", "General server error"}},
    };
    for (const auto& [fault, alert] : failures) {
        // Requests are counted afresh in each round, so a silent second attempt would show up as
        // 2.
        server.clearRequests();
        server.fail(kLoginPath, fault);
        tap("LOG IN");
        user->wait(100ms);
        ASSERT_EQ(alertMessage(), alert.message);
        EXPECT_EQ(server.requests(kLoginPath).size(), 1);
        user->answer("OK");
    }

    // A byte every 20 ms keeps the transfer from stalling, and the 30 MB that it announces buy it no time.
    server.fail(kLoginPath, Fault::trickle(20ms, qint64{30} << 20));
    tap("LOG IN");
    const Duration allowed = Network::timeAllowed(0);
    // Stops at most a second short of the limit: were 30 s allowed, 29 steps would run. The alert
    // must not be up by then, and the 2 s that follow carry the wait past the limit.
    for (Duration waited{}; waited < allowed - 1s; waited += 1s) {
        user->wait(1s);
        linger(10ms);
    }
    EXPECT_FALSE(user->stage().alerts().current());
    EXPECT_FALSE(shows("LOG IN"));
    user->wait(2s);
    ASSERT_EQ(alertMessage(), internetError.message);
    EXPECT_EQ(*user->stage().alerts().current(), internetError);
    user->answer("OK");
    EXPECT_TRUE(shows("LOG IN"));
    EXPECT_FALSE(stored("login.json"));
}

TEST_F(LoginJourney, OnlyOneRequestRunsAtATime)
{
    start();
    server.fail(kLoginPath, Fault::stall());
    logIn(kManager);
    EXPECT_FALSE(shows("LOG IN"));
    EXPECT_TRUE(shows("car_esterno.png"));

    // Enter in the password field would submit again; while the first request is pending it must
    // not. The last tap leaves the field in use when the answer arrives.
    tap("Password");
    user->pressEnter();
    tap("Password");
    server.heal();
    settle(context());
    user->wait(500ms);

    EXPECT_EQ(server.requests(kLoginPath).size(), 1);
    EXPECT_TRUE(homeTakesTouches());
}

TEST_F(LoginJourney, ThePanelKeepsTheEditedFieldClearOfTheKeyboardAndFollowsATurn)
{
    start();
    const QRectF atRest = frameOf("Password");
    typeIn(kManager);
    user->wait(300ms);
    // The middle of the edited field stands at 40 % of the screen height, upright and turned
    // alike.
    EXPECT_NEAR(heightOfField("Password"), 0.4, 0.001);

    user->rotate();
    EXPECT_NEAR(heightOfField("Password"), 0.4, 0.001);
    EXPECT_GT(frameOf("Password").left(), user->stage().size().width() / 2);
    EXPECT_NEAR(frameOf("Forgot your password?").center().y(), frameOf("LOG IN").center().y(), 2);

    // The second turn brings the device upright again, and the tap in the corner ends the editing.
    // The panel has to return to exactly where it was.
    user->rotate();
    user->tap(QPointF(1, 1));
    user->wait(300ms);
    EXPECT_EQ(frameOf("Password"), atRest);
}

TEST_F(LoginJourney, TheLinksGoToTheSystem)
{
    start();
    const QString site = server.url().toString();
    // The first entry spells out the pair type because the bare braces after it give the compiler
    // nothing to deduce one from.
    for (const auto& [link, address] : {std::pair<QString, QString>{"Sign Up", site + "/signup/"},
                                        {"Privacy policy", site + "/privacy/"},
                                        {"Forgot your password?", "mailto:support@orvane.example"}}) {
        tap(link);
        EXPECT_EQ(lastOutbound(), "openURL " + address);
    }
}

TEST_F(LoginJourney, TheOperatorsLegalLineStandsApartFromTheLinkHoweverItEnds)
{
    // However the line ends, it is shown trimmed with a single blank: a tab or three blanks become
    // one.
    for (const QString legal : {"© Orvane", "© Orvane.\t", "© Orvane   "}) {
        Settings settings = settingsOf("iphone");
        settings.legalLine = legal;
        switchOn(settings);
        user->launch();
        user->wait(kIntroAndHandOver);

        // The line's frame takes in its closing blank, and the link starts where it ends.
        ASSERT_TRUE(shows(legal.trimmed() + ' ')) << legal.toStdString();
        EXPECT_EQ(frameOf(legal.trimmed() + ' ').right(), frameOf("Privacy policy").left());
    }
}

TEST_F(LoginJourney, TheFreeAreaShowsItsCoverOfflineAndStaysOpenOverATurn)
{
    // The first start, with the server up, lets the cover be stored; the second has to do without
    // the server.
    start();
    server.stop();
    start();
    EXPECT_TRUE(shows("cover-handbook.png"));

    tap("READ");
    user->rotate();
    EXPECT_EQ(scene().attivita().tab().size(), 2);
    EXPECT_FALSE(shows("LOG IN"));

    goBack();
    EXPECT_TRUE(shows("LOG IN"));
}

TEST_F(LoginJourney, TheHomePageIsVeiledUntilTheFirstListsHaveCome)
{
    // One failing list is enough to keep the veil, car_centro.png, in place. After healing nothing
    // is tapped, so the app has to ask again by itself within the 10 s.
    server.fail("/API/v1.4/cantieri/", Fault::status(500));
    startAs(kForeman);
    user->rotate();
    EXPECT_EQ(frameOf("car_centro.png").center(), QRectF({}, user->stage().size()).center());
    EXPECT_FALSE(homeTakesTouches());

    server.heal();
    user->wait(10s);
    EXPECT_FALSE(shows("car_centro.png"));
    EXPECT_TRUE(homeTakesTouches());
}

TEST_F(LoginJourney, ALoginThatTheServerRefusesAtOnceLeadsBackToTheFormWithoutTheVeil)
{
    server.fail("/API/v1.4/cantieri/", Fault::responseCode("401"));
    startAs(kForeman);
    user->wait(kIntroAndHandOver);

    // Exactly one form: a second one stacked on the first would also show the button.
    EXPECT_EQ(count("LOG IN"), 1);
    EXPECT_FALSE(shows("car_centro.png"));
    EXPECT_FALSE(stored("login.json"));
}

} // namespace
} // namespace kob::test
