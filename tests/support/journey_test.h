#pragma once

#include "support/screen_test.h"

namespace kob::test {

/// The whole real app against the stand-in server, used as a person would use it.
class JourneyTest : public ScreenTest {
protected:
    /// From a start or a logout until the home page or the login screen is at rest.
    static constexpr auto kIntroAndHandOver = 7500ms;

    /// Starts the app on the data that earlier starts have left, and waits until its intro is over.
    void start(const QString& device = "iphone");
    /// The same, for a user who has logged in before.
    void startAs(const server::Login& login, const QString& device = "iphone");

    /// Of the app that was started last.
    Sync* sync = nullptr;

private:
    void launch();
};

} // namespace kob::test
