/*
 * Runs the app under commands from standard input. Each line that isn't blank is trimmed, run
 * against the driver and answered at once on standard output, flushed so that a waiting caller
 * sees it. When input ends, the driver awaits the disk before the process exits.
 */
#include "drive/commands.h"
#include "platform/log.h"
#include "platform/startup_error.h"
#include "state/json.h"

#include <QGuiApplication>

#include <iostream>

using namespace kob;

int main(int argc, char** argv)
try {
    installLog();
    const Settings settings = readSettings({argv, argv + argc});

    Driver::prepareProcess(settings.device.pixelsPerPoint());
    // Qt sees the program's name alone, since the options belong to readSettings. QGuiApplication
    // keeps a reference to this count, so it must outlive the application.
    int programNameOnly = 1;
    const QGuiApplication application(programNameOnly, argv);

    Driver driver(settings);
    driver.launch();
    for (std::string line; std::getline(std::cin, line);)
        if (const QByteArray command = QByteArray::fromStdString(line).trimmed(); !command.isEmpty())
            std::cout << encode(runCommand(driver, command)).toStdString() << '\n' << std::flush;
    driver.awaitDisk();
    return EXIT_SUCCESS;
} catch (const StartupError& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
