// A process that holds nothing but the app, for what it does the first time: its launch, or its first login
// with the spinner and the downloads. It takes a scenario and the options of `kob`, and prints the times of
// every frame, in milliseconds, as one JSON object.
//
//   bench-fresh launch OPTIONS...   from the launch, with a login on the device, until the home page rests
//   bench-fresh login OPTIONS...    from the login's submit key, on a device without one, until all has come

#include "phone/phone.h"
#include "server/stand_in_server.h"
#include "state/json.h"

#include <QGuiApplication>

#include <iostream>

using namespace kob;
using namespace kob::bench;

namespace {

constexpr auto kIntroAndHandOver = 7500ms;
constexpr auto kSpinner = "car_esterno.png";

QJsonArray asJson(const Samples& frames)
{
    QJsonArray times;
    for (const double time : frames)
        times << time;
    return times;
}

void awaitHome(Phone& phone)
{
    phone.settle();
    if (!phone.scene() || phone.sync().firstLoadPending())
        throw DriveError("the app does not reach its home page");
}

QJsonObject launch(Phone& phone)
{
    phone.record();
    phone.launchTimed();
    while (phone.context().clock.now() < kIntroAndHandOver)
        phone.frame();
    awaitHome(phone);
    return {{"frames", asJson(phone.recorded())}};
}

bool showsSpinner(Phone& phone)
{
    return std::ranges::any_of(phone.screen(), [](const ScreenItem& item) { return item.name == kSpinner; });
}

QJsonObject logIn(Phone& phone)
{
    phone.launchTimed();
    phone.wait(kIntroAndHandOver);
    phone.tap("Email address");
    phone.type(server::kManager.username);
    phone.pressEnter();
    phone.type(server::kManager.password);

    phone.record();
    phone.pressEnter();
    int spinnerFrames = 0;
    for (int frames = 1; !spinnerFrames && phone.isBusy(); ++frames) {
        phone.frame();
        if (showsSpinner(phone))
            spinnerFrames = frames;
    }
    awaitHome(phone);
    return {{"frames", asJson(phone.recorded())}, {"spinnerFrames", spinnerFrames}};
}

} // namespace

int main(int argc, char** argv)
try {
    const QStringList arguments(argv, argv + argc);
    if (arguments.size() < 2 || (arguments[1] != "launch" && arguments[1] != "login"))
        throw DriveError("usage: bench-fresh launch|login OPTIONS...");
    const Settings settings = readSettings(arguments.mid(1));
    Driver::prepareProcess(Phone::kPixelsPerPoint);
    const QGuiApplication application(argc, argv);
    Phone phone(settings, Phone::Start::Off);
    const QJsonObject figures = arguments[1] == "launch" ? launch(phone) : logIn(phone);
    std::cout << encode(figures).constData() << '\n';
} catch (const std::exception& error) {
    std::cerr << "bench-fresh: " << error.what() << '\n';
    return EXIT_FAILURE;
}
