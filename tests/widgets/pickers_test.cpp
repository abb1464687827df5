/*
 * Opens the date picker and the selection page on a sample scene, works them by taps and finger
 * moves, and compares what the screen shows with what the page hands back. The picker's callback
 * writes the choice into `chosen`, which stays empty until then, so a day merely marked can be
 * told from one handed over.
 */
#include "support/sample_page.h"
#include "widgets/date_picker_page.h"
#include "widgets/select_page.h"

namespace kob::test {
namespace {

class DatePicker : public SamplePageTest {
protected:
    Page& openOn(const DateRecord& date, const QString& format = kShownDate)
    {
        return open(creaPaginaDataPiker(scene(), date, format, {scene(), [this](const DateRecord& choice) {
                                                                    chosen = getDate(choice, kStoredDateTime);
                                                                }}));
    }
    // Both arrows show the same picture, so only the ordinal tells them apart: the first steps
    // back, the second forward.
    void previousMonth() { tap("icon_arrow_right.png", 1); }
    void nextMonth() { tap("icon_arrow_right.png", 2); }

    // Only 29, 30 and 31 can be absent from a month: February 2024 shows just the first of them,
    // which gives 28 + 1 = 29.
    [[nodiscard]] int lastDay() const { return 28 + count("29") + count("30") + count("31"); }
    [[nodiscard]] bool isMarked(const QString& day)
    {
        const QPointF besideNumber = frameOf(day).center() + QPointF(15, 0);
        return user->screenshot().pixelColor(besideNumber.toPoint()) != Qt::white;
    }

    QString chosen;
};

TEST_F(DatePicker, ShowsEachMonthWithItsLengthAndItsFirstDayUnderItsWeekday)
{
    struct Case {
        DateRecord date;
        const char *title, *firstWeekday;
        int days, weeks;
    };
    // The last case names a day that does not exist: 31 February 2025 runs on into March. Weeks
    // start on Monday, so 1 September on a Sunday ends its row and the 30th lies five rows lower,
    // at 5 * 40 = 200 points.
    for (const Case& c : {Case{{2024, 2, 10}, "February 2024", "Thu", 29, 5},
                          {{1900, 2, 1}, "February 1900", "Thu", 28, 5},
                          {{2021, 2, 1}, "February 2021", "Mon", 28, 4},
                          {{2024, 9, 1}, "September 2024", "Sun", 30, 6},
                          {{2025, 2, 31}, "March 2025", "Sat", 31, 6}}) {
        SCOPED_TRACE(c.title);
        openOn(c.date);
        EXPECT_TRUE(shows(c.title));
        EXPECT_FALSE(shows(":"));
        EXPECT_EQ(lastDay(), c.days);
        EXPECT_NEAR(frameOf("1").center().x(), frameOf(c.firstWeekday).center().x(), 0.01);
        EXPECT_NEAR(frameOf(QString::number(c.days)).top() - frameOf("1").top(), (c.weeks - 1) * 40, 0.01);
        goBack();
    }
    EXPECT_EQ(chosen, "");
}

TEST_F(DatePicker, StepsWholeMonthsAndKeepsTheChoiceUntilADayIsPicked)
{
    openOn({2024, 1, 31, 9, 7, 42});
    nextMonth();
    EXPECT_TRUE(shows("February 2024"));
    previousMonth();
    EXPECT_TRUE(isMarked("31"));
    previousMonth();
    EXPECT_TRUE(shows("December 2023"));
    // December has a 31 too, but the choice is a full date, 31 January.
    EXPECT_FALSE(isMarked("31"));
    EXPECT_TRUE(shows("31 Jan 2024"));

    tap("24");
    tap("5");
    user->wait(300ms);
    EXPECT_TRUE(isMarked("5"));
    EXPECT_FALSE(isMarked("24"));
    user->rotate();
    tap("SET");
    EXPECT_EQ(chosen, "2023-12-05 09:07:42");
    EXPECT_EQ(shell().tab().size(), 1);
}

TEST_F(DatePicker, AWheelSettlesOnTheNearestRowWithinItsEndsAndNeverScrollsThePage)
{
    const Page& page = openOn({2024, 3, 5, 9, 7, 42}, kShownDateTime);
    struct Case {
        double besideColon, rows;
        const char* time;
    };
    // Each case starts where the one before stopped, and 25 points make a row: from 00, 4.4 rows
    // settle on 04, then 40 more stop at 23. A half rounds up, so 4.5 from 00 gives 05.
    for (const Case& c : {Case{-40, 0, "09:07"},
                          {-40, -12, "00:07"},
                          {-40, 4.4, "04:07"},
                          {-40, 40, "23:07"},
                          {40, 70, "23:59"},
                          {40, -70, "23:00"},
                          {40, 4.5, "23:05"}}) {
        press(frameOf(":").center().toPoint() + QPointF(c.besideColon, 0));
        move(-25 * c.rows);
        EXPECT_EQ(page.y(), 0);
        lift();
        EXPECT_TRUE(shows(QString("5 Mar 2024 - ") + c.time)) << c.time;
    }
    tap("SET");
    EXPECT_EQ(chosen, "2024-03-05 23:05:42");
}

using PickList = SamplePageTest;

TEST_F(PickList, ALongNameMakesItsRowTallerAndOnlyOnePickCounts)
{
    const QString longName = QString("long name ").repeated(20);
    QJsonArray picked;
    open(creaPaginaSelect(scene(), {}, {{"a", "A"}, {"b", "B"}, {3, longName}, {4, "D"}},
                          {scene(), [&](const Option& option) { picked << option.Appello_c_id; }}));
    EXPECT_DOUBLE_EQ(frameOf("A").center().y(), kBarHeight + 25);
    // A and B take 50 each, the long row its text plus 25, and D's centre lies 25 further down.
    EXPECT_DOUBLE_EQ(frameOf("D").center().y(), kBarHeight + 100 + frameOf(longName).height() + 25 + 25);

    // The point is kept, since the second tap follows at once, when the page may already be
    // leaving.
    const QPointF row = frameOf("D").center();
    user->tap(row);
    user->tap(row);
    user->comeToRest();
    EXPECT_EQ(picked, QJsonArray{4});
    EXPECT_EQ(shell().tab().size(), 1);
}

} // namespace
} // namespace kob::test
