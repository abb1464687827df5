#include "endurance/wandering_test.h"
#include "state/local_records.h"

namespace kob::test {
namespace {

const QString kFaultyPaths[] = {"/",
                                "/API/",
                                "/API/v1.4/inspection/",
                                "/API/v1.4/meeting/",
                                "/API/v1.4/fileshare/",
                                "/API/v1.4/libri/",
                                "/files/",
                                "/photos/"};

const Fault kFaults[] = {Fault::status(503),       Fault::responseCode("500"), Fault::body("{\"records\": ["),
                         Fault::cutShort(),        Fault::loseAnswer(),        Fault::dropAfterRequest(),
                         Fault::cutWithoutLength()};

class RandomEvents : public WanderingTest {
protected:
    void changeTheServersMood()
    {
        mendServer();
        const int roll = dice.between(1, 100);
        const QString path = dice.oneOf(kFaultyPaths);
        if (roll <= 35)
            server.fail(path, dice.oneOf(kFaults));
        else if (roll <= 50)
            server.stop();
        else if (roll <= 53)
            server.revokeLogin(server::kManager.username);
        else if (roll <= 55)
            // One route only, since each stalled transfer costs real time.
            server.fail("/API/v1.4/inspection/read.php", Fault::stallHalfway());
        else if (roll <= 57)
            // A byte every 50 ms, which would take an hour and a half to bring the whole answer.
            server.fail("/API/v1.4/meeting/read.php", Fault::trickle(50ms, 100'000));
    }

    void mendServer()
    {
        server.heal();
        server.start();
    }

    [[nodiscard]] QStringList queued()
    {
        Connection db = context().database.open();
        return kInspectionQueue.ids(db) + kUpdateQueue.ids(db) + kMeetingQueue.ids(db);
    }
};

INSTANTIATE_TEST_SUITE_P(Endurance, RandomEvents,
                         testing::Values("iphone", "ipad", "android", "android-tablet"), deviceLabel);

TEST_P(RandomEvents, LeaveAnAppThatTakesInputAndSendsWhatWasQueued)
{
    startAs(server::kManager, GetParam());
    for (int events = amount(1000, 25'000); events > 0; --events) {
        if (dice.percent(2))
            changeTheServersMood();
        actAtRandom();
    }

    mendServer();
    // Long enough for every reader to find out that its login has been revoked.
    user->wait(71s);
    expectToTakeInput();

    // A record that has met a logout waits for the next start.
    start(GetParam());
    for (int polls = 0; polls < 20 && !queued().isEmpty(); ++polls)
        user->wait(5s);
    EXPECT_EQ(queued(), QStringList());
    for (const char* route : {"inspection/create", "inspection/update", "meeting/create"})
        std::cout << server.requests(QString("/API/v1.4/") + route).size() << " requests to " << route
                  << '\n';
}

} // namespace
} // namespace kob::test
