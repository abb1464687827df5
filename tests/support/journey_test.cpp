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
    ASSERT_TRUE(context().dati_login.logIn(encode(server.loginAnswer(login.username))));
    launch();
}

void JourneyTest::launch()
{
    sync = &user->launch().sync();
    user->wait(kIntroAndHandOver);
}

} // namespace kob::test
