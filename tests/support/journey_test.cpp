/*
 * Switches the device on and launches the app on it; a login is recorded between the two, so that
 * the app already finds it when it starts.
 */
#include "support/journey_test.h"

#include "state/json.h"

namespace kob::test {

void JourneyTest::start(const QString& device)
{
    switchOn(device);
    launch();
}

void JourneyTest::startAs(const server::Login& login, const QString& device)
{
    switchOn(device);
    ASSERT_EQ(context().dati_login.logIn(encode(server.loginAnswer(login.username))),
              LoginRecord::Taken::Yes);
    launch();
}

void JourneyTest::launch()
{
    sync = &user->launch().sync();
    user->wait(kIntroAndHandOver);
}

} // namespace kob::test
