/*
 * Runs `drive` as a child process that takes a line of JSON for each command and answers with
 * another. killAt() starts a thread that counts the changes in a folder and then sends SIGKILL. It
 * sets a flag before the signal, by which run() tells the planned death from a failure of the
 * process.
 */
#include "endurance/doomed_drive.h"

#include "state/json.h"

#include <QCoreApplication>
#include <QFile>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace kob::test {
namespace {

constexpr int kPatienceMs = 300'000;
constexpr int kLookAgainMs = 20;

/// How many changes the watch reports within a short while.
int takeChanges(int watch)
{
    pollfd ready{.fd = watch, .events = POLLIN};
    // Room for at least one event with the longest possible name, as a read into less would fail.
    alignas(inotify_event) char events[sizeof(inotify_event) + NAME_MAX + 1];
    // A timeout gives 0, so the caller gets to look for a stop request at least every 20 ms or so.
    const ssize_t size = poll(&ready, 1, kLookAgainMs) > 0 ? read(watch, events, sizeof events) : 0;
    int changes = 0;
    // Events vary in length: each is a header followed by as many bytes of name as it states.
    for (ssize_t at = 0; at < size; ++changes)
        at +=
            static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len);
    return changes;
}

} // namespace

DoomedDrive::DoomedDrive(const QStringList& options)
{
    process_.start(QCoreApplication::applicationDirPath() + "/drive", options);
    if (!process_.waitForStarted(kPatienceMs))
        throw std::runtime_error("drive does not start");
}

DoomedDrive::~DoomedDrive()
{
    // Stops and joins the thread first, so that it cannot send a signal once the process has been
    // reaped here.
    killer_ = {};
    process_.kill();
    process_.waitForFinished(kPatienceMs);
}

void DoomedDrive::killAt(const Moment& moment)
{
    const int watch = inotify_init1(IN_CLOEXEC);
    // The watch is in place before the thread starts, so no change after this call is missed.
    if (inotify_add_watch(watch, QFile::encodeName(moment.folder), IN_CREATE | IN_DELETE | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + moment.folder.toStdString());

    killer_ =
        std::jthread([=, this, id = static_cast<pid_t>(process_.processId())](const std::stop_token& stop) {
            for (int seen = 0; seen < moment.changes && !stop.stop_requested();)
                seen += takeChanges(watch);
            std::this_thread::sleep_for(moment.delay);
            // Asked again, since the stop may have come during the sleep.
            if (!stop.stop_requested()) {
                killed_ = true;
                kill(id, SIGKILL);
            }
            close(watch);
        });
}

QJsonObject DoomedDrive::run(const QJsonArray& command)
{
    process_.write(encode(command) + '\n');
    // Loops because the output may arrive in pieces, without a whole line yet.
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(kPatienceMs)) {

            if (killed_)
                throw Killed{command.first().toString()};
            fail(command, "no answer");
        }

    const QByteArray line = process_.readLine();
    // An answer that is no JSON object becomes an empty one, which has no "ok" and so fails below.
    const QJsonObject answer = decodeObject(line).value_or(QJsonObject());
    if (!answer["ok"].toBool())
        fail(command, line);
    return answer;
}

void DoomedDrive::fail(const QJsonArray& command, const QByteArray& reason)
{
    const QByteArray report = encode(command) + ": " + reason + '\n' + process_.readAllStandardError();
    throw std::runtime_error(report.toStdString());
}

} // namespace kob::test
