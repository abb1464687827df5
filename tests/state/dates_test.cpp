/*
 * Reads stored date texts into a DateRecord, formats them for storage and display, and checks the
 * length of February. The current time is passed in when a text is read, so the results don't
 * depend on the day the tests run.
 */
#include "state/dates.h"
#include "support/values.h"

namespace kob::test {
namespace {

TEST(Dates, AFieldThatCannotBeReadKeepsItsValueOfNow)
{
    // No two fields share a value, so a field kept from here is easy to recognise. In "2024-xx-09"
    // only the month is unreadable, and it becomes 11.
    const DateRecord now{2030, 11, 22, 13, 14, 15};
    const std::pair<const char*, DateRecord> cases[] = {{"2024-02-09 08:05:07", {2024, 2, 9, 8, 5, 7}},
                                                        {"2024-02-09", {2024, 2, 9, 13, 14, 15}},
                                                        {"2024-xx-09 08:05:59", {2024, 11, 9, 8, 5, 59}}};
    for (const auto& [text, date] : cases)
        EXPECT_EQ(getTimeTable(text, kStoredDateTime, now), date) << text;
}

TEST(Dates, AreShownInEnglishAndNotAtAllWhenThereIsNone)
{
    // A day past the end of its month runs on into the next: 31 April is shown as 1 May. A missing
    // time is shown as 00:00, not as the time of now.
    const std::pair<const char*, const char*> cases[] = {{"2024-12-09 08:05:07", "9 Dec 2024 - 08:05"},
                                                         {"2023-04-31", "1 May 2023 - 00:00"},
                                                         {"0000-00-00", ""},
                                                         {"soon", ""},
                                                         {"", ""}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shownDate(stored, kShownDateTime), shown);
    EXPECT_EQ(getDate({2024, 3, 1, 2, 30, 4}, kStoredDateTime), "2024-03-01 02:30:04");
}

TEST(Dates, FebruaryFollowsTheLeapYearRule)
{
    // 1900 divides by 100 but not by 400 and has no leap day, while 2000 divides by 400 and has
    // one.
    for (const auto& [year, days] : {std::pair(2000, 29), {1900, 28}, {2024, 29}, {2023, 28}})
        EXPECT_EQ(daysInMonth(year, 2), days) << year;
}

} // namespace
} // namespace kob::test
