/*
 * Runs the server from the command line until SIGINT or SIGTERM. The arguments become an
 * `Options`, with each fault copied from a table by its name. The server is built from these,
 * takes the faults, and its address, certificate and logins go to stdout. The main thread then
 * sleeps in `sigwait`, which relies on both signals having been blocked at the start. A
 * std::runtime_error on the way becomes a message on stderr and a failing exit status.
 */
#include "server/stand_in_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QTextStream>

#include <csignal>
#include <iostream>
#include <stdexcept>

namespace {

using kob::server::Fault;
using kob::server::Issuer;
using kob::server::List;
using kob::server::StandInServer;

/// What a cut at the same byte leaves out: a TLS record's worth.
constexpr qint64 kSameByteCut = 16 << 10;

/// The faults that a developer may want to meet, by name.
const std::pair<const char*, Fault> kFaults[] = {
    {"drop", Fault::dropAfterRequest()},
    {"trickle", Fault::trickle()},
    {"without-length", Fault::withoutLength()},
    {"cut-without-length", Fault::cutWithoutLength()},
    {"cut-at-same-byte", Fault::cutAtSameByte(kSameByteCut)},
    {"partial", Fault::partial()},
    {"range", Fault::partial(200)},
    {"cut-gzip", Fault::cutGzip()},
    {"endless", Fault::endless()},
    {"oversized", Fault::oversized(qint64{256} << 20)},
    {"cut", Fault::cutShort()},
    {"lose-answer", Fault::loseAnswer()},
};

// `faults` pairs a path prefix with its fault in command-line order; a repeated prefix is kept
// twice.
struct Options {
    QString dataFolder;
    quint16 port = 0;
    Issuer issuer = Issuer::Itself;
    std::vector<std::pair<QString, Fault>> faults;
};

Fault faultNamed(const QString& name)
{
    // Collects the names passed over, so that after a search without a match it holds the whole
    // table for the message.
    QStringList names;
    for (const auto& [known, fault] : kFaults) {
        if (name == known)
            return fault;
        names << known;
    }
    throw std::runtime_error("unknown fault " + name.toStdString() + "; choose one of " +
                             names.join(", ").toStdString());
}

Options parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the operator's server, with sample data.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption data("data", "Keep the certificate and the uploads in <DIR>.", "DIR");
    const QCommandLineOption port("port", "Listen on loopback port <N>. Default: a free one.", "N", "0");
    const QCommandLineOption authority(
        "authority", "Sign a new certificate with an authority of its own, which the client has to trust.");
    const QCommandLineOption fault(
        "fault",
        "Let requests whose path begins with <PREFIX> meet <KIND>: drop, trickle, "
        "without-length, cut-without-length, cut-at-same-byte, partial, range, cut-gzip, "
        "endless, oversized, cut or lose-answer. "
        "May be repeated.",
        "PREFIX=KIND");
    parser.addOptions({help, data, port, authority, fault});

    // Unlike `process`, `parse` leaves errors to the caller, so they take the same way out through
    // `main` as the others.
    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    // `showHelp` ends the process, so `--help` works alone, without the `--data` demanded below.
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());
    if (parser.value(data).isEmpty())
        throw std::runtime_error("--data DIR is required");

    bool isPort = false;
    // A value out of range, such as 65536 or -1, clears `isPort` instead of wrapping round to
    // another port.
    const quint16 number = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port takes a number from 0 to 65535");
    Options options{.dataFolder = parser.value(data),
                    .port = number,
                    .issuer = parser.isSet(authority) ? Issuer::Authority : Issuer::Itself};
    for (const QString& value : parser.values(fault)) {
        // The last sign splits, so a prefix may hold one itself: `/a=b=cut` gives `/a=b` and
        // `cut`. With `=cut` the index is 0, which passes and leaves the prefix empty.
        const qsizetype equals = value.lastIndexOf('=');
        if (equals < 0)
            throw std::runtime_error("--fault takes PREFIX=KIND, not " + value.toStdString());
        options.faults.emplace_back(value.left(equals), faultNamed(value.mid(equals + 1)));
    }
    return options;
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
    // Comes last, so a reader that has seen it has all the lines above. `Qt::endl` also flushes,
    // which a reader on a pipe needs while this process sleeps.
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
        StandInServer server(options.dataFolder, options.port, StandInServer::Log::Nothing, options.issuer);
        // Done before `announce`, so that a client that waits for `ready` finds the faults in
        // place.
        for (const auto& [prefix, fault] : options.faults)
            server.fail(prefix, fault);
        announce(server);
        int received = 0;
        // A signal that came during the start is still pending and ends this wait at once.
        // Returning normally then destroys `server` before `application`, which the signal's
        // default action would skip.
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "kob-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
