#pragma once

#include "endurance/trial.h"
#include "support/journey_test.h"

#include <QImage>

namespace kob::test {

/// The whole app in the hands of a restless user, who mostly aims at what is on the screen and prefers
/// what has been tried least.
class WanderingTest : public JourneyTest, public testing::WithParamInterface<const char*> {
protected:
    ~WanderingTest() override;

    /// One tap, drag, key, answer or event of the device, and a little time after it.
    void actAtRandom();
    /// From wherever the app is to its home page, with somebody logged in. Needs a server that works.
    void returnHome();
    void expectToTakeInput();

    Dice dice;

private:
    void chooseAndAct();
    void tapSomething();
    void tapAnywhere() { user->tap(anywhere()); }
    void dragAnywhere();
    void holdThroughAnotherEvent();
    void typeSomething();
    void pressBack() { user->pressBack(); }
    void backOut();
    void rotate() { user->rotate(); }
    void suspendAndResume();
    void linger();
    void drawFrame() { std::ignore = user->stage().screenshot(); }
    void logIn();

    [[nodiscard]] std::optional<ScreenItem> chooseTarget(const std::vector<ScreenItem>& items);
    [[nodiscard]] QPointF anywhere();
    [[nodiscard]] bool isEditing();
    [[nodiscard]] bool isLoggedIn() { return context().dati_login.isLoggedIn(); }
    [[nodiscard]] const Alert* alert() { return user->stage().alerts().current(); }
    /// The class of the page on top.
    [[nodiscard]] QString pageName();

    /// Events by the page that they met, and taps by page and item.
    std::map<QString, int> eventsOn_;
    std::map<QString, int> tapsOn_;
};

} // namespace kob::test
