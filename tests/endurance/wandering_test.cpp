/*
 * Drives the app with random events and can then check that it still works. actAtRandom has
 * chooseAndAct pick one action by weight, and most of these are taps, for which chooseTarget
 * favours items seldom tapped so far. The counts in tapsOn_ steer that choice, while those in
 * eventsOn_ are only printed at the end. All chance comes from `dice`, so the order and number of
 * draws are part of what makes a run repeatable. returnHome clears whatever the wandering left
 * open, and expectToTakeInput builds on it.
 */
#include "endurance/wandering_test.h"

#include "display/text_field.h"

#include <QRegularExpression>

#include <cxxabi.h>

namespace kob::test {
namespace {

// Besides plain words: nothing, blanks, a number beyond the range of a double, characters with a
// meaning in SQL, QString::arg, patterns and HTML, a relative path, scripts beyond Latin, and 15 *
// 40 = 600 characters.
const QString kTypedTexts[] = {"Pier 4",
                               "ladder",
                               "e",
                               "12",
                               "",
                               "  ",
                               "-1e309",
                               "O'Neil \"%1\" \\ (.*[ <b>&amp;",
                               "../../up",
                               "né 安全 سلامة 👷",
                               QString("A long remark. ").repeated(40)};

/// Chance alone would hardly ever get a form filled in and sent.
const QStringList kWaysOnward = {"NEW INSPECTION", "NEW MEETING", "select...", "Title: *", "Place: *", "SET",
                                 "CONTINUE",       "Conform",     "0/1",       "0/2",      "0/3",      "SAVE",
                                 "UPLOAD"};

/// How many items are compared to find one that has seldom been tapped.
constexpr int kCandidates = 4;
// Each step waits at least 600 ms, so giving up takes a minute or more of the user's time.
constexpr int kMostStepsHome = 100;

} // namespace

WanderingTest::~WanderingTest()
{
    for (const auto& [page, events] : eventsOn_)
        std::cout << events << " events on " << page.toStdString() << '\n';
}

void WanderingTest::actAtRandom()
{
    // Counted before the event, which may well leave the page.
    ++eventsOn_[pageName()];
    if (!user->system().nextPhoto && dice.percent(20))
        preparePhoto(QColor::fromHsv(dice.between(0, 359), 200, 200));
    // The error to be ignored is known only by how its text begins, so that wording matters here;
    // other errors go on to the test.
    try {
        chooseAndAct();
    } catch (const DriveError& error) {
        // A list may change while one of its items is being dragged into view.
        if (!QByteArray(error.what()).startsWith("the screen has"))
            throw;
    }
    // With 0 frames the next event follows at once, before anything has moved on.
    user->wait(dice.between(0, 3) * context().clock.frameLength());
}

void WanderingTest::chooseAndAct()
{
    // Must come first, since the steps below need a scene.
    if (!user->scene())
        return user->wait(2s);
    // One time in five the alert is left standing and the event goes ahead in spite of it. An open
    // field is treated alike.
    if (alert() && dice.percent(80))
        return user->answer(dice.oneOf(alert()->buttons));
    if (isEditing() && dice.percent(80))
        return typeSomething();
    if (!isLoggedIn() && dice.percent(20))
        return logIn();

    using Self = WanderingTest;
    // The shares add up to 100, so every roll finds an action. Raising one means lowering another.
    constexpr std::pair<int, void (Self::*)()> kPercentages[] = {{70, &Self::tapSomething},
                                                                 {2, &Self::backOut},
                                                                 {7, &Self::tapAnywhere},
                                                                 {7, &Self::dragAnywhere},
                                                                 {3, &Self::pressBack},
                                                                 {2, &Self::rotate},
                                                                 {3, &Self::holdThroughAnotherEvent},
                                                                 {2, &Self::linger},
                                                                 {2, &Self::suspendAndResume},
                                                                 {2, &Self::drawFrame}};
    // A roll of 75 leaves 5 after the 70, 3 after the 2 and -4 after the 7, which makes it
    // tapAnywhere.
    int roll = dice.between(1, 100);
    for (const auto& [share, act] : kPercentages)
        if (roll -= share; roll <= 0)
            return (this->*act)();
}

std::optional<ScreenItem> WanderingTest::chooseTarget(const std::vector<ScreenItem>& items)
{
    std::vector<ScreenItem> onward;
    std::ranges::copy_if(items, std::back_inserter(onward),
                         [](const ScreenItem& item) { return kWaysOnward.contains(item.name); });
    if (!onward.empty() && dice.percent(55))
        return dice.oneOf(onward);

    // Items that differ only in their digits count as one, or a calendar would hold the user for ever.
    static const QRegularExpression digits(R"(\d)");
    // The page is part of the key, so the same button counts afresh on another page. Only items
    // within a Control that has a funct are taken. "Pier 4" and "Pier 7" both go under "Pier ".
    const QString page = pageName();
    QMap<QString, std::vector<ScreenItem>> targets;
    for (const ScreenItem& item : items)
        if (const Control* control = item.object->ancestor<Control>(); control && control->funct)
            targets[page + QString(item.name).remove(digits)].push_back(item);
    if (targets.isEmpty())
        return std::nullopt;

    const QStringList kinds = targets.keys();
    QString chosen = dice.oneOf(kinds);
    // The first draw and three more compete, and the least tapped wins; on a tie the earlier draw
    // stays. Drawing kinds and not items keeps a long list from crowding out a single button. A
    // kind not yet tapped counts as 0.
    for (int compared = 1; compared < kCandidates; ++compared)
        if (const QString other = dice.oneOf(kinds); tapsOn_[other] < tapsOn_[chosen])
            chosen = other;
    ++tapsOn_[chosen];
    return dice.oneOf(targets[chosen]);
}

void WanderingTest::tapSomething()
{
    const std::vector<ScreenItem> items = user->screen();
    const std::optional<ScreenItem> target = chooseTarget(items);
    if (!target)
        return tapAnywhere();
    // A hasty tap waits for nothing to come to rest. Under a field's or the first load's veil nothing
    // scrolls.
    if (isEditing() || !isLoggedIn() || sync->firstLoadPending() || dice.percent(15))
        return user->tap(target->frame.center());

    // The tap by name wants to know which of the items of that name is meant, counted from 1. With
    // two namesakes ahead of the target in `items`, it is the third.
    const auto place = std::ranges::find(items, target->frame, &ScreenItem::frame);
    const auto namesakesAbove = std::ranges::count(items.begin(), place, target->name, &ScreenItem::name);
    user->tap(target->name, static_cast<int>(namesakesAbove) + 1);
    // Otherwise the next event meets the page while it may still be moving.
    if (dice.percent(80))
        user->comeToRest();
}

void WanderingTest::dragAnywhere()
{
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open,
    // and two draws within one call could swap start and end between compilers.
    const QPointF from = anywhere();
    user->drag(from, anywhere());
}

void WanderingTest::holdThroughAnotherEvent()
{
    using Self = WanderingTest;
    constexpr std::array kMeanwhile{&Self::pressBack, &Self::rotate, &Self::suspendAndResume, &Self::linger};
    // `finger` follows the move, so that the release happens where the finger last was.
    QPointF finger = anywhere();
    user->press(finger);
    if (dice.percent(50))
        user->move(finger = anywhere());
    (this->*dice.oneOf(kMeanwhile))();
    user->release(finger);
}

void WanderingTest::typeSomething()
{
    user->type(dice.oneOf(kTypedTexts));
    // Otherwise the field stays open with the text in it, for the next event to meet.
    if (dice.percent(70))
        user->pressEnter();
}

void WanderingTest::backOut()
{
    // The number of steps is fixed at the start: four pages make three steps back, whatever each
    // of them does.
    for (auto pages = scene().attivita().tab().size(); pages > 1; --pages)
        goBack();
}

void WanderingTest::suspendAndResume()
{
    user->suspend();
    user->wait(dice.between(0, 300) * 1ms);
    user->resume();
}

void WanderingTest::linger()
{
    user->wait(dice.between(100, 3000) * 1ms);
}

void WanderingTest::logIn()
{
    // Back clears what covers the login form; a later call can then fill it in.
    if (!shows("Email address") || alert() || isEditing())
        return pressBack();
    const server::Login& login = dice.percent(80) ? server::kManager : server::kForeman;
    user->tap(frameOf("Email address").center());
    // Asked anew for each text, since a field may not be open after the tap or after the first
    // Enter.
    for (const QString& text : {login.username, login.password})
        if (isEditing()) {
            user->type(text);
            user->pressEnter();
        }
    user->wait(1s);
}

void WanderingTest::returnHome()
{
    // Each round removes one obstacle at most, then looks again. The scene is checked first
    // because the later branches use it. If only the first load is pending, no branch applies and
    // the round merely waits.
    for (int steps = 0; steps < kMostStepsHome; ++steps) {
        user->wait(600ms);
        if (!user->scene())
            user->wait(kIntroAndHandOver);
        else if (isEditing() && !alert())
            user->pressEnter();
        else if (alert() || scene().attivita().tab().size() > 1)
            pressBack();
        else if (!isLoggedIn())
            logIn();
        else if (!sync->firstLoadPending())
            return;
    }
    // FAIL leaves only this function, so a caller has to check for it, as expectToTakeInput does.
    FAIL() << "no way home from " << pageName().toStdString() << ": " << texts().join('|').toStdString();
}

// Opens a page and goes back, so the stack has to grow from one page to two and shrink again.
void WanderingTest::expectToTakeInput()
{
    ASSERT_NO_FATAL_FAILURE(returnHome());
    user->wait(2s);
    tap("DOCUMENTS");
    EXPECT_EQ(scene().attivita().tab().size(), 2U);
    goBack();
    EXPECT_EQ(scene().attivita().tab().size(), 1U);
}

QPointF WanderingTest::anywhere()
{
    const QSizeF screen = user->stage().size();
    // Braces evaluate from left to right, so x is drawn before y with any compiler.
    return {dice.upTo(screen.width()), dice.upTo(screen.height())};
}

bool WanderingTest::isEditing()
{
    return findObject<TextField>(user->stage().root()) != nullptr;
}

// Also serves as key for both counts. The intro and the login have no page class of their own to
// show, so they get fixed names.
QString WanderingTest::pageName()
{
    if (!user->scene())
        return "the intro";
    const auto& pages = scene().attivita().tab();
    if (pages.size() == 1 && !isLoggedIn())
        return "the login";
    const Page& page = *pages.back();
    // The demangled name is allocated with malloc, hence std::free. The part after the last "::"
    // is kept.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(page).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

} // namespace kob::test
