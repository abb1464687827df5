#include "platform/worker.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

namespace kob::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class WorkerOffThread : public testing::Test {
protected:
    static std::function<int()> square(int number)
    {
        return [number] { return number * number; };
    }

    Worker worker{2};
    Tag owner;
    std::vector<int> results;
    std::vector<std::thread::id> deliveredOn;
};

TEST_F(WorkerOffThread, HandsEveryResultBackOnTheAppsThread)
{
    std::vector<std::thread::id> workedOn;
    for (int number = 1; number <= 20; ++number)
        worker.run<std::pair<int, std::thread::id>>(
            owner, [task = square(number)] { return std::pair(task(), std::this_thread::get_id()); },
            [this, &workedOn](std::pair<int, std::thread::id> done) {
                results.push_back(done.first);
                workedOn.push_back(done.second);
                deliveredOn.push_back(std::this_thread::get_id());
            });
    EXPECT_EQ(worker.underWay(), 20U);

    waitUntil([this] { return worker.underWay() == 0; });

    std::ranges::sort(results);
    EXPECT_EQ(results.size(), 20U);
    EXPECT_EQ(results.front(), 1);
    EXPECT_EQ(results.back(), 400);
    EXPECT_THAT(deliveredOn, Each(std::this_thread::get_id()));
    EXPECT_THAT(workedOn, Each(testing::Ne(std::this_thread::get_id())));
}

TEST_F(WorkerOffThread, DropsTheResultsOfAnOwnerThatIsGone)
{
    Tag leaving;
    worker.run<int>(leaving, square(2), [this](int result) { results.push_back(result); });
    worker.run<int>(owner, square(3), [this](int result) { results.push_back(result); });
    leaving.cancel();

    waitUntil([this] { return worker.underWay() == 0; });

    EXPECT_THAT(results, ElementsAre(9));
}

TEST_F(WorkerOffThread, StartsNewTasksFromADelivery)
{
    worker.run<int>(owner, square(2), [this](int first) {
        results.push_back(first);
        worker.run<int>(owner, square(first), [this](int second) { results.push_back(second); });
    });

    waitUntil([this] { return results.size() == 2; });

    EXPECT_THAT(results, ElementsAre(4, 16));
    EXPECT_EQ(worker.underWay(), 0U);
}

TEST_F(WorkerOffThread, EndsWithTasksStillQueuedAndDeliversNothingAfterwards)
{
    {
        Worker leaving(1);
        for (int number = 0; number < 50; ++number)
            leaving.run<int>(owner, square(number), [this](int result) { results.push_back(result); });
    }
    worker.run<int>(owner, square(5), [this](int result) { results.push_back(result); });

    waitUntil([this] { return worker.underWay() == 0; });

    EXPECT_THAT(results, ElementsAre(25));
}

} // namespace
} // namespace kob::test
