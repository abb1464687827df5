/*
 * Starts the app with a login already stored and expects the inspection list to be on disk.
 */
#include "support/journey_test.h"

namespace kob::test {
namespace {

using StartJourney = JourneyTest;

TEST_F(StartJourney, AStoredLoginLeadsToTheHomePageAndTheUsersLists)
{
    startAs(server::kManager);

    EXPECT_TRUE(shows("INSPECTION"));
    EXPECT_TRUE(stored("walkabout.json"));
}

} // namespace
} // namespace kob::test
