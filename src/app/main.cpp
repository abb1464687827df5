#include "app/app.h"
#include "display/desktop_system.h"
#include "display/pictures.h"
#include "platform/log.h"
#include "platform/startup_error.h"
#include "platform/system_clock.h"
#include "state/folder_key.h"

#include <QGuiApplication>

#include <iostream>

using namespace kob;

namespace {

/// The app in its window.
struct DesktopApp {
    DesktopApp(const Settings& settings, const QByteArray& key)
        : clock(settings.device.frameRate()),
          context(settings, clock, pictureDecodes, key),
          stage(settings.device, clock, context.worker)
    {
        stage.show(app_name, app_color);
    }

    SystemClock clock;
    Context context;
    Stage stage;
    DesktopSystem system{stage};
    App app{context, stage, system};
};

int report(const StartupError& error)
{
    std::cerr << "kob: " << error.what() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
try {
    installLog();
    // Before Qt looks for a display, so that a bad option is reported without one too.
    const Settings settings = readSettings({argv, argv + argc});

    Stage::prepareProcess();
    int programNameOnly = 1;
    QGuiApplication application(programNameOnly, argv);

    std::optional<DesktopApp> app;
    const auto launch = [&](const QByteArray& key) {
        try {
            app.emplace(settings, key);
        } catch (const StartupError& error) {
            QGuiApplication::exit(report(error));
        }
    };
    SystemKeychain keychain(app_name);
    // From inside the event loop, since only a loop that runs can be told to exit.
    QTimer::singleShot(0, &application, [&] { findFolderKey(keychain, settings.dataFolder, launch); });
    return QGuiApplication::exec();
} catch (const StartupError& error) {
    return report(error);
}
