/*
 * Hands a long JSON list to a Disposal and steps its clock by hand to count the frames until it is
 * freed, while one record is also held elsewhere.
 */
#include "platform/stepped_clock.h"
#include "state/disposal.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace kob::test {
namespace {

QJsonObject record(int id)
{
    return {{"id", id}, {"rows", QJsonArray{QJsonObject{{"row", id}}}}};
}

TEST(Disposal, FreesAListOverSeveralFramesAndLeavesWhatIsHeldElsewhereWhole)
{
    SteppedClock clock;
    Disposal disposal(clock);
    QJsonArray records;
    for (int id = 0; id < 3 * Disposal::kPerFrame; ++id)
        records << record(id);
    const QJsonObject kept = records[7].toObject();

    // The exchange leaves `records` empty, so the disposal gets the only hold on the list. JSON
    // values are shared, and a second holder would keep it alive.
    disposal.letGo(QJsonObject{{"records", std::exchange(records, {})}});
    // Each record is an object, an array and an object within it.
    int frames = 0;
    for (; disposal.isUnderWay(); ++frames)
        clock.step();
    // There are 3 * kPerFrame records of three containers each, or 9 * kPerFrame in all, which
    // makes at least nine frames at kPerFrame a frame.
    EXPECT_GE(frames, 3 * 3);
    EXPECT_EQ(kept, record(7));
}

} // namespace
} // namespace kob::test
