#include "server/stand_in_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QTextStream>

#include <csignal>
#include <iostream>
#include <stdexcept>

namespace {

using kob::server::List;
using kob::server::StandInServer;

struct Options {
    QString dataFolder;
    quint16 port = 0;
};

Options parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the operator's server, with sample data.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption data("data", "Keep the certificate and the uploads in <DIR>.", "DIR");
    const QCommandLineOption port("port", "Listen on loopback port <N>. Default: a free one.", "N", "0");
    parser.addOptions({help, data, port});

    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());
    if (parser.value(data).isEmpty())
        throw std::runtime_error("--data DIR is required");

    bool isPort = false;
    const quint16 number = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port takes a number from 0 to 65535");
    return {.dataFolder = parser.value(data), .port = number};
}

void announce(const StandInServer& server)
{
    const QJsonArray users = server.list(List::Users).value("users").toArray();
    QTextStream out(stdout);
    out << "url " << server.url().toString() << '\n';
    out << "certificate " << server.certificatePath() << '\n';
    for (const QJsonValue user : users) {
        out << "login " << user["username"].toString() << ' ' << user["password"].toString() << ' '
            << user["Referente_mansione"].toString() << '\n';
    }
    out << "ready" << Qt::endl;
}

/// Must precede every other thread: they inherit the mask, which leaves the signals to `sigwait`.
sigset_t blockStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

} // namespace

int main(int argc, char** argv)
{
    const sigset_t stopSignals = blockStopSignals();
    const QCoreApplication application(argc, argv);
    try {
        const Options options = parseOptions(QCoreApplication::arguments());
        const StandInServer server(options.dataFolder, options.port, StandInServer::Log::Nothing);
        announce(server);
        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "kob-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
