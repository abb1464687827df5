/*
 * Tests the stack of pages, the slides between them and the bar above them. Pushes start without
 * waiting for their slide, so that tests can interrupt it with further pushes, pops, keys or
 * turns. Most stack checks go through one helper, which lets everything come to rest, compares the
 * stack with the pages on the slider, and taps the top page to prove that input works again.
 */
#include "support/sample_page.h"

namespace kob::test {
namespace {

using testing::ElementsAre;

class Navigation : public SamplePageTest {
protected:
    /// Starts a push, and does not wait for its slide.
    SamplePage& push(Scene::Push how = Scene::Push::OnTop, Action onRead = {})
    {
        auto page = std::make_unique<SamplePage>(scene(), kLong);
        // Moving the pointer does not move the page, so this reference holds for as long as the
        // scene keeps the page.
        SamplePage& pushed = *page;
        pushed.onRead = std::move(onRead);
        scene().creaNuovaPagina(std::move(page), how);
        return pushed;
    }

    /// Once all has come to rest these pages, and no others, lie on the home page, and the last one works.
    void expectStack(const std::vector<SamplePage*>& pages)
    {
        user->comeToRest();
        const std::vector<Page*>& stack = shell().tab();
        // The first entry is the home page, which callers leave out of their list.
        ASSERT_THAT(std::vector(stack.begin() + 1, stack.end()), testing::ElementsAreArray(pages));
        const auto isPage = [](const auto& child) { return dynamic_cast<Page*>(child.get()) != nullptr; };
        // A page that has left the stack but not the slider would show up here as one child too
        // many.
        EXPECT_EQ(std::ranges::count_if(shell().slider().children(), isPage), std::ssize(stack));
        for (const Page* page : stack)
            EXPECT_EQ(page->x(), page == stack.back() ? 0 : -user->stage().size().width());
        tap("FIRST");
        // The exchange empties the list, so the same page can be checked again later in a test.
        EXPECT_THAT(std::exchange(pages.back()->taps, {}), ElementsAre("FIRST"));
    }
};

TEST_F(Navigation, APushChangesTheBarAtOnceAndSlidesFor300MillisecondsDeafToInput)
{
    EXPECT_FALSE(shows("back_arrow.png"));
    SamplePage& page = push();
    EXPECT_TRUE(shows("back_arrow.png"));

    // Made in the frame of the push, the page moves from the frame after.
    user->wait(context().clock.frameLength());
    EXPECT_DOUBLE_EQ(page.x(), 375.0);
    user->wait(150ms);
    // Halfway through the 300 ms only a quarter of the way is left, as in a slide that slows down
    // quadratically: 0.5 squared is 0.25. An even slide would stand at 187.5.
    EXPECT_DOUBLE_EQ(page.x(), 375.0 / 4);
    user->tap(page.first.screenFrame().center());
    user->pressBack();
    user->wait(150ms);
    EXPECT_FALSE(scene().isSliding());
    expectStack({&page});
    EXPECT_EQ(lastOutbound(), "");
}

TEST_F(Navigation, BarButtonsStandFromTheRightInTheirOrderAndBelongToTheirPage)
{
    SamplePage& page = openSample();
    QStringList tapped;
    // The second action rebuilds the very buttons it was called from, and must still get to its
    // own note afterwards.
    page.tasti_barra = {
        {"icon_close", [&] { tapped << "close"; }},
        {"EN", [&] { scene().aggiornaTasti(), tapped << "EN"; }, BarEntry::Kind::TextAndArrow}};
    scene().aggiornaTasti();
    // The first entry stands rightmost. Its icon of 21 points has its centre at 342.5 + 10.5 =
    // 353, which is 22 from the edge and the middle of a slot 44 wide. The next entry ends 8
    // points before that slot, at 323.
    EXPECT_EQ(frameOf("icon_close.png"), QRectF(375 - 32.5, 31.5, 21, 21));
    EXPECT_NEAR(frameOf("Icon_lenguage.png").right(), 375 - 44 - 8, 0.01);

    tap("EN");
    tap("icon_close.png");
    EXPECT_THAT(tapped, ElementsAre("EN", "close"));
    tap("back_arrow.png");
    EXPECT_FALSE(shows("EN"));
}

TEST_F(Navigation, TheBackKeyPopsOnItsReleaseAndClosesTheAppAtHome)
{
    openSample();
    backKey(KeyPhase::Down);
    EXPECT_TRUE(shell().back_btn().isOn());
    EXPECT_EQ(shell().tab().size(), 2);
    backKey(KeyPhase::Up);
    EXPECT_FALSE(shell().back_btn().isOn());
    EXPECT_EQ(shell().tab().size(), 1);

    // The slide of the pop has only just begun, so this press is ignored and its release finds
    // nothing to act on.
    backKey(KeyPhase::Down);
    user->comeToRest();
    backKey(KeyPhase::Up);
    EXPECT_EQ(lastOutbound(), "") << "the key went down during the slide";
    user->pressBack();
    EXPECT_EQ(lastOutbound(), "closeApp ");
}

TEST_F(Navigation, AnAlertThatOpensWhileTheBackKeyIsDownStaysAndBlocksNothingAfterwards)
{
    SamplePage& page = openSample();
    backKey(KeyPhase::Down);
    scene().alerts().show({"Error", "Too late"});
    backKey(KeyPhase::Up);

    ASSERT_EQ(alertMessage(), "Too late");
    user->answer("OK");
    expectStack({&page});
}

TEST_F(Navigation, APopDuringADragLeavesTheViewListening)
{
    SamplePage& below = openSample(kLong);
    openSample(kLong);
    press();
    move(-30, 3);
    // The finger is still down here, and its last move and its lift arrive after the dragged page
    // has been popped.
    user->pressBack();
    move(-30, 3);
    lift();

    expectStack({&below});
    dragSlowly(-100);
    EXPECT_EQ(below.y(), -100);
}

TEST_F(Navigation, AReplacedPageIsGoneOnceTheSlideHasEnded)
{
    SamplePage& list = openSample();
    const Weak<Page> form = openSample();
    SamplePage& detail = push(Scene::Push::Replacing);
    // The weak pointer shows that the replaced page lives on during the slide.
    EXPECT_TRUE(form);

    expectStack({&list, &detail});
    EXPECT_FALSE(form);
    goBack();
    expectStack({&list});
}

TEST_F(Navigation, PushesPopsAndTurnsDuringASlideLeaveEverythingInPlace)
{
    SamplePage& a = push();
    passFrames(5);
    SamplePage& b = push();
    expectStack({&a, &b});

    // The replacing page takes the place of b, goBack removes it again, and c then lands on a.
    // Each step comes while the one before is still sliding.
    push(Scene::Push::Replacing);
    passFrames(5);
    scene().goBack();
    passFrames(5);
    SamplePage& c = push();
    passFrames(5);
    user->rotate();
    expectStack({&a, &c});
    EXPECT_EQ(a.width(), kScreenHeight);
}

TEST_F(Navigation, APageMayLeaveWhileItIsBuiltAsItArrivesOrAsItReturns)
{
    SamplePage& base = openSample();
    // The callback runs while the page reads its data, so the page asks to leave before it has
    // arrived.
    push(Scene::Push::OnTop, [this] { scene().goBack(); });
    expectStack({&base});

    SamplePage& arriving = push();
    arriving.frontChanged.connect(arriving, [&](bool inFront) { inFront ? arriving.close() : void(); });
    SamplePage& middle = push();
    expectStack({&base, &middle});

    openSample();
    middle.onRead = [&] { middle.close(); };
    // A covered page puts off its rebuilding, so the callback closes the page only when goBack
    // uncovers it.
    middle.aggiornaDati();
    goBack();
    expectStack({&base});
}

TEST_F(Navigation, ACoveredPageRebuildsOnceWhenItReturnsAndKeepsItsPosition)
{
    SamplePage& page = openSample(kLong);
    dragSlowly(-300);
    openSample();
    page.aggiornaDati();
    page.aggiornaDati();
    // The covered page is also asked to close, and must still be there when goBack returns to it.
    page.close();
    EXPECT_EQ(page.reads, 1);

    goBack();
    EXPECT_EQ(page.reads, 2);
    EXPECT_EQ(page.y(), -300);
}

TEST_F(Navigation, AnActionMayRemoveTheWholeSceneAndCarryOn)
{
    SamplePage& page = openSample();
    bool ranLater = false;
    // The timer belongs to a control of the page, so it must not fire once the scene has been
    // removed.
    context().clock.after(100ms, page.second, [&] { ranLater = true; });
    page.first.funct = [&] {
        // The action goes on using the page after this call, so the page has to stay alive until
        // the action returns.
        scene().removeSelf();
        page.aggiornaDati();
        page.close();
    };

    tap("FIRST");
    user->wait(1s);
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_FALSE(ranLater);
}

TEST_F(Navigation, APhotoFromTheHostCountsOnlyIfItsFileExists)
{
    QStringList reported;
    scene().photo_event = {scene(), [&](const FileName& name) { reported << name.text(); }};
    ASSERT_TRUE(context().documents.write(FileName::outside("taken.jpg"), "jpeg"));

    // The database lies in the documents folder too, but its name must not pass for a photo.
    for (const char* file : {"missing.jpg", "", "../lock", "kob_orvane.db", "taken.jpg"})
        context().host.photo(file);
    EXPECT_THAT(reported, ElementsAre("taken.jpg"));
}

} // namespace
} // namespace kob::test
