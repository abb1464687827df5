#include "app/app.h"
#include "display/desktop_system.h"
#include "platform/log.h"
#include "platform/startup_error.h"
#include "platform/system_clock.h"

#include <QGuiApplication>

#include <iostream>

using namespace kob;

int main(int argc, char** argv)
try {
    installLog();
    // Before Qt looks for a display, so that a bad option is reported without one too.
    const Settings settings = readSettings({argv, argv + argc});

    Stage::prepareProcess();
    int programNameOnly = 1;
    const QGuiApplication application(programNameOnly, argv);

    SystemClock clock(settings.device.frameRate());
    Context context(settings, clock);
    Stage stage(settings.device, clock);
    DesktopSystem system(stage);
    const App app(context, stage, system);
    stage.show(app_name, app_color);
    return QGuiApplication::exec();
} catch (const StartupError& error) {
    std::cerr << "kob: " << error.what() << '\n';
    return EXIT_FAILURE;
}
