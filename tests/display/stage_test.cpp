/*
 * Tests the stage directly: when it asks for a frame, what it draws, how bounds follow their
 * contents, how transitions run and how texts are measured. Time moves only when a test advances
 * the stepped clock, so positions halfway through a transition are exact. Drawing is judged by
 * pixels of a screenshot, and the wish to draw by the window's pending timer.
 */
#include "display/stage.h"
#include "platform/stepped_clock.h"
#include "support/values.h"
#include "support/waiting.h"
#include "widgets/shapes.h"
#include "widgets/spinner.h"
#include "widgets/texts.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QWindow>

namespace kob::test {
namespace {

/// A stage without the driver, so that its window draws as the app's does.
class BareStage : public testing::Test {
protected:
    BareStage() { stage.show({}, Qt::white); }

    void pass(Duration time)
    {
        clock.advance(time);
        // Only posted events are delivered here, so a timer that the window starts for its next
        // frame stays pending and can be seen.
        QCoreApplication::sendPostedEvents();
    }

    /// A window waits for its next frame on a timer of its own.
    [[nodiscard]] bool wantsAFrame() const
    {
        return !QAbstractEventDispatcher::instance()->registeredTimers(&stage.window()).isEmpty();
    }
    [[nodiscard]] bool drawsWithin(Duration time)
    {
        QCoreApplication::processEvents();
        // Frames asked for earlier must be finished first, or they would be taken for a result of
        // the time that passes next.
        waitUntil([this] { return !wantsAFrame(); });
        pass(time);
        return wantsAFrame();
    }

    [[nodiscard]] QString colorAt(int x, int y) { return stage.screenshot().pixelColor(x, y).name(); }

    // The stage is given the clock and the worker, so both are declared before it: they are built
    // earlier and destroyed later.
    SteppedClock clock;
    Worker worker{1};
    Stage stage{*Device::named("iphone"), clock, worker};
    Group& root = stage.root();
};

TEST_F(BareStage, DrawsOnlyWhileSomethingVisibleChanges)
{
    creaText(root, "Idle", 12);
    EXPECT_FALSE(drawsWithin(1s));

    Group& spinner = creaCaricamento(root);
    EXPECT_TRUE(drawsWithin(100ms));
    // Below the screen's lower edge, the spinner is still shown but nobody can see it turn.
    spinner.setTop(1000);
    EXPECT_FALSE(drawsWithin(3s));
    spinner.setTop(0).setShown(false);
    EXPECT_FALSE(drawsWithin(3s));
    spinner.setShown(true);
    EXPECT_TRUE(drawsWithin(100ms));
}

TEST_F(BareStage, DrawsInTheOrderOfAdditionWhateverComesIntoViewFirstAndClips)
{
    Group& window = creaGruppo(root);
    window.clipTo({50, 50});
    Rect& lower = creaRect(window, {100, 100}, Qt::red);
    creaRect(window, {100, 20}, Qt::blue);
    // Moved away before the first screenshot, the red box comes into view after the blue one and
    // must still be drawn beneath it.
    lower.setTop(1000);
    EXPECT_EQ(colorAt(10, 30), "#ffffff");

    lower.setTop(0);
    EXPECT_EQ(colorAt(10, 10), "#0000ff");
    EXPECT_EQ(colorAt(10, 30), "#ff0000");
    EXPECT_EQ(colorAt(60, 10), "#ffffff");
    lower.toFront();
    EXPECT_EQ(colorAt(10, 10), "#ff0000");
    lower.removeSelf();
    EXPECT_EQ(colorAt(10, 30), "#ffffff");
}

TEST_F(BareStage, WhatChangesOutOfViewIsDrawnAsItNowIsWhenItComesBack)
{
    Group& group = creaGruppo(root);
    Rect& box = creaRect(group, {20, 20}, Qt::red);
    EXPECT_EQ(colorAt(30, 30), "#ffffff");

    group.setTop(1000);
    EXPECT_EQ(colorAt(5, 5), "#ffffff");
    // Both changes happen while the group is off the screen. Back in view, the box spans 10 to 50
    // across, so x = 5 is white and x = 30 is red.
    box.setSize({40, 40});
    box.setLeft(10);
    group.setTop(0);
    EXPECT_EQ(colorAt(5, 5), "#ffffff");
    EXPECT_EQ(colorAt(30, 30), "#ff0000");
    box.setShown(false);
    EXPECT_EQ(colorAt(30, 30), "#ffffff");
    box.setShown(true);
    EXPECT_EQ(colorAt(30, 30), "#ff0000");
}

TEST_F(BareStage, ARowOfAScrolledListIsDrawnAsItNowIsWhenItComesIntoView)
{
    Group& list = creaGruppo(root);
    creaRect(list, {20, 20}, Qt::red);
    Rect& far = creaRect(list, {20, 20}, Qt::blue);
    far.setTop(2000);
    Rect& farther = creaRect(list, {20, 20}, Qt::green);
    farther.setTop(4000);
    EXPECT_EQ(colorAt(5, 5), "#ff0000");

    list.setTop(-2000);
    EXPECT_EQ(colorAt(5, 5), "#0000ff");
    far.setShown(false);
    EXPECT_EQ(colorAt(5, 5), "#ffffff");
    // Shown again, and moved, while the list is scrolled elsewhere.
    list.setTop(-4000);
    EXPECT_EQ(colorAt(5, 5), "#00ff00");
    far.setShown(true);
    far.setLeft(10);
    list.setTop(-2000);
    EXPECT_EQ(colorAt(5, 5), "#ffffff");
    EXPECT_EQ(colorAt(15, 5), "#0000ff");
    farther.setTop(2000);
    EXPECT_EQ(colorAt(5, 5), "#00ff00");
}

TEST_F(BareStage, WhatMovesByLessThanHalfAPixelIsDrawnAsBefore)
{
    Text& text = creaText(root, "Glyphs", 12);
    const QImage before = stage.screenshot();
    const double pixel = 1 / stage.pixelsPerPoint();
    // 0.4 of a pixel rounds to no movement, so even the smoothed edges of the glyphs must stay
    // identical.
    text.setOrigin({0.4 * pixel, 0.4 * pixel});
    EXPECT_EQ(stage.screenshot(), before);
    text.setOrigin({pixel, 0});
    EXPECT_NE(stage.screenshot(), before);
}

TEST_F(BareStage, BoundsFollowEveryChangeDeepInAGroup)
{
    Group& outer = creaGruppo(root);
    Group& inner = creaGruppo(outer);
    Rect& box = creaRect(inner, {10, 10});
    creaRect(outer, {5, 5}).setShown(false);
    EXPECT_EQ(outer.frame(), QRectF(0, 0, 10, 10));

    box.setOrigin({20, 30});
    EXPECT_EQ(outer.frame(), QRectF(0, 0, 30, 40));
    inner.setScale(3);
    // The scale works about the centre of the inner group's contents. The box spans 20 to 30 by 30
    // to 40, which tripled becomes 10 to 40 by 20 to 50; the hidden box at the origin extends the
    // outer frame to (0, 0).
    EXPECT_EQ(outer.frame(), QRectF(0, 0, 40, 50));
    box.setSize({20, 20});
    EXPECT_EQ(box.screenFrame(), QRectF(0, 10, 60, 60));
    EXPECT_EQ(outer.frame(), QRectF(0, 0, 60, 70));
    box.removeSelf();
    // With the large box gone, the hidden one alone sets the bounds: being hidden does not exclude
    // it.
    EXPECT_EQ(outer.frame(), QRectF(0, 0, 5, 5));
}

TEST_F(BareStage, ATransitionStartsAfterItsDelayFromWhereTheObjectThenIs)
{
    for (const auto& [easing, halfway] :
         {std::pair(Easing::Linear, 150), {Easing::InQuad, 125}, {Easing::OutQuad, 175}}) {
        Rect& box = creaRect(root, {10, 10});
        int completions = 0;
        box.transition({.x = 200}, {200ms, easing, 100ms}, [&] { ++completions; });
        pass(50ms);
        // The delay has 50 ms left, so the transition will start from x = 100. After 150 ms more
        // it is halfway through its time: linear gives 150, a quarter of the way 125, three
        // quarters 175. As only x is animated, y stays 7.
        box.setOrigin({100, 7});
        pass(150ms);
        EXPECT_EQ(box.x(), halfway);
        pass(1s);
        EXPECT_EQ(box.frame().topLeft(), QPointF(200, 7));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(BareStage, ACancelledTransitionStopsWhereItStandsAndNeverCompletes)
{
    Tag tag;
    Group& group = creaGruppo(root);
    Rect& box = creaRect(group, {10, 10});
    const Action never = [] { ADD_FAILURE(); };
    box.transition({.x = 100}, {.time = 1s, .tag = &tag}, never);
    box.transition({.y = 100}, {1s}, never);

    pass(250ms);
    tag.cancel();
    pass(250ms);
    box.cancelTransitions();
    pass(1s);
    // The tag stopped x after 250 of 1000 ms, at 25; y ran on for 500 ms, to 50.
    EXPECT_EQ(box.frame().topLeft(), QPointF(25, 50));

    box.transition({.alpha = 0}, {100ms}, [&] {
        // Removing the group from within a callback must also end the box's other transition, due
        // at the same moment, and the one started on the next line.
        group.removeSelf();
        box.transition({.alpha = 1}, {}, never);
    });
    box.transition({.x = 0}, {100ms}, never);
    pass(1s);
}

TEST_F(BareStage, AOneLineTextIsAsWideAsItsStringWithItsBlanks)
{
    const double word = creaTextBold(root, "Manager:", 12).width();
    Text& label = creaTextBold(root, "Manager: ", 12);
    // The trailing blank has to count, so that text placed after the label keeps its distance.
    EXPECT_GT(label.width(), word + 2);
    const double lineHeight = label.height();

    label.aggiornaText(QString("Manager:").repeated(20));
    EXPECT_NEAR(label.width(), 20 * word, 5);
    label.aggiornaText("<b>Manager:</b><br>");
    EXPECT_GT(label.width(), 2 * word) << "markup is plain text";
    EXPECT_EQ(label.height(), lineHeight);
    label.aggiornaText("");
    EXPECT_EQ(label.frame(), QRectF(0, 0, 0, lineHeight));
}

TEST_F(BareStage, AWrappedTextKeepsItsWidthAndGrowsDownwardsAtOnce)
{
    WrappedText& text = creaTextGroup(root, "word", 12);
    const double line = text.height();
    text.aggiornaDim(100);
    EXPECT_EQ(text.frame(), QRectF(0, 0, 100, line));

    text.aggiornaText(QString("word ").repeated(6));
    EXPECT_EQ(text.width(), 100);
    EXPECT_NEAR(text.height(), 2 * line, 1);
    text.aggiornaDim(40);
    // At a width of 40 each of the six words takes a line of its own. The height is read without
    // any time passing, so the new layout must apply at once.
    EXPECT_NEAR(text.height(), 6 * line, 5);
    text.aggiornaText(QString(30, 'w'));
    EXPECT_GT(text.height(), 6 * line) << "a word wider than the box is broken";
}

} // namespace
} // namespace kob::test
