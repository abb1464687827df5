/*
 * Tests the JSON commands that drive the app, by running them for a simulated user and checking
 * the answers, the clock and the pages. The fixture's helper demands success, so commands that are
 * meant to fail go to runCommand directly.
 */
#include "drive/commands.h"
#include "support/sample_page.h"
#include "widgets/shapes.h"
#include "widgets/text_input.h"

namespace kob::test {
namespace {

class DriveCommands : public SamplePageTest {
protected:
    QJsonObject command(const QByteArray& line)
    {
        const QJsonObject answer = runCommand(*user, line);
        EXPECT_EQ(answer["ok"], true) << answer["error"].toString().toStdString();
        return answer;
    }
};

TEST_F(DriveCommands, TimePassesInWholeFrames)
{
    const Clock& clock = context().clock;
    // Waits are rounded up to whole frames at 60 a second: 1 ms costs one frame and 50 ms cost
    // three. A tap takes no time, and this drag takes 20 frames.
    for (const auto& [line, frames] : {std::pair(R"(["wait", 0])", 0),
                                       {R"(["wait", 1])", 1},
                                       {R"(["wait", 50])", 3},
                                       {R"(["wait", 1000])", 60},
                                       {R"(["tap", 5, 300])", 0},
                                       {R"(["drag", 5, 300, 5, 200])", 20}}) {
        const Duration before = clock.now();
        command(line);
        EXPECT_EQ(clock.now() - before, frames * clock.frameLength()) << line;
    }
}

TEST_F(DriveCommands, ATapByNameDragsTheNthItemIntoView)
{
    SamplePage& page = openSample(kLong);
    Button& far = creaButton(page, "FIRST");
    far.setBottom(kLong);
    far.funct = [&] { page.taps << "far"; };

    // The second match stands at the very bottom of the long page, so the next tap has to scroll
    // all the way back up.
    command(R"(["tap", "FIRST", 2])");
    command(R"(["tap", "FIRST"])");
    EXPECT_THAT(page.taps, testing::ElementsAre("far", "FIRST"));
    EXPECT_EQ(runCommand(*user, R"(["tap", "FIRST", 3])")["ok"], false);
}

TEST_F(DriveCommands, TheScreenListsWhatIsScrolledAwayButNotWhatIsHiddenOrCovered)
{
    // This page's texts are not hidden, only covered by the next page, and must be missing from
    // the list all the same.
    openSample();
    SamplePage& page = openSample(kLong);
    page.first.setShown(false);
    page.second.setShown(false);
    createImage(page, "icon_close.png", {30, 40}).setOrigin({10, 2000});

    const QJsonArray items = command(R"(["screen"])")["items"].toArray();
    EXPECT_EQ(items.last().toObject(),
              json(R"({"image": "icon_close.png", "x": 10, "y": 2000, "w": 30, "h": 40})"));
    EXPECT_THAT(texts(), testing::IsEmpty());
}

TEST_F(DriveCommands, TypingReplacesTheTextAndAnAnswerClosesTheAlert)
{
    SamplePage& page = openSample();
    TextInput& field = creaTextInput(page, "Name", "old");
    field.setTop(300);
    field.submited_funct = [&] { scene().alerts().show({"Hello", field.getVal(), {"Yes", "No"}}); };

    for (const char* line : {R"(["tap", "Name"])", R"(["type", "Zoë"])", R"(["key", "enter"])"})
        command(line);
    EXPECT_EQ(command(R"(["screen"])")["alert"].toObject(),
              json(R"({"title": "Hello", "message": "Zoë", "buttons": ["Yes", "No"]})"));
    // An answer that names none of the buttons is refused and leaves the alert open for the next
    // one.
    EXPECT_EQ(runCommand(*user, R"(["answer", "OK"])")["ok"], false);
    command(R"(["answer", "No"])");
    EXPECT_EQ(alertMessage(), "");
}

} // namespace
} // namespace kob::test
