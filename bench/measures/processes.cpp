// What is measured in a process of its own: the launch, the first login, the rest and the memory.

#include "measures/measures.h"
#include "state/json.h"
#include "sync/read_routes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <ctime>

namespace kob::bench {
namespace {

// Bounds both the wait for a first frame, where running out is an error, and the wait for the app
// to come to rest, where it is not.
constexpr auto kLaunchPatience = 30s;
/// The intro is over once the frames have paused for this long.
constexpr auto kStillness = 2s;
/// Long enough to take in one of each of the frequent reads.
constexpr auto kRest = std::chrono::duration_cast<std::chrono::seconds>(kInspectionsRoute.period);

QString programPath(const QString& name)
{
    // The programs are looked for beside the running one, whatever the working directory is.
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QStringList optionsOf(const Settings& settings)
{
    return {"--server", settings.link, "--ca", settings.extraCertificate, "--data", settings.dataFolder};
}

/// A running program, whose frames are known from Qt's own log of them.
class WatchedProgram {
public:
    WatchedProgram(const QString& name, const QStringList& options)
    {
        // Starts from the inherited environment, since a fresh one would lack what the program
        // needs to run, such as its display settings. The rule makes Qt's scene graph log its
        // frames, and the second variable keeps that log on standard error, the channel read
        // below.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        process_.setProcessEnvironment(environment);
        process_.setReadChannel(QProcess::StandardError);
        process_.start(programPath(name), options);
    }

    ~WatchedProgram()
    {
        // Ends the program without asking, then waits until it is gone, so that it takes no
        // processor time from the next measurement.
        process_.kill();
        process_.waitForFinished();
    }

    /// False if the deadline comes first.
    [[nodiscard]] bool awaitFrame(QDeadlineTimer deadline)
    {
        // Uses up the log line of one frame and leaves later ones buffered, so a caller can count
        // frames by calling again. Lines that have already arrived are read first, even with the
        // deadline past; a caller that loops has to check its deadline too.
        do {
            while (process_.canReadLine())
                if (process_.readLine().contains("Frame rendered"))
                    return true;
        } while (process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())));
        // The wait also fails when the program has ended. Without this check, a crash would pass
        // for a program that is at rest.
        require(process_.state() == QProcess::Running, "the program keeps running");
        return false;
    }

    /// Of all its threads, in milliseconds.
    [[nodiscard]] double processorTime() const
    {
        // The clock counts from the start of the process, so a caller takes the difference of two
        // readings. A reading of 2 s and 500,000,000 ns gives 2000 + 500 = 2500 ms.
        clockid_t clock{};
        timespec time{};
        require(clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) == 0 &&
                    clock_gettime(clock, &time) == 0,
                "the processor time can be read");
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

private:
    QProcess process_;
};

double timeToFirstFrame(const QString& name, const QStringList& options = {})
{
    // Declared outside the timed function so that killing the program, which its destructor does,
    // is not part of the time. Starting the process is.
    std::optional<WatchedProgram> program;
    return timed(
        [&] { require(program.emplace(name, options).awaitFrame(kLaunchPatience), "a first frame"); });
}

/// What a program of the benchmark prints, once it has ended well.
QJsonObject printedBy(const QString& name, const QStringList& arguments)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(programPath(name), arguments);
    // Waits without a limit. A crash and an exit code other than 0 are both refused, so figures
    // from a failed run are never used. The program's own messages go straight to this one's
    // standard error.
    require(probe.waitForFinished(-1) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
            "the benchmark's own program ends well");
    const std::optional<QJsonObject> printed = decodeObject(probe.readAllStandardOutput());
    require(printed.has_value(), "it prints its figures");
    return *printed;
}

Samples framesOf(const QJsonObject& printed)
{
    Samples frames;
    for (const QJsonValue time : printed.value("frames").toArray())
        frames.push_back(time.toDouble());
    // Callers rely on this: they take the first frame and the longest without checking for an
    // empty list.
    require(!frames.empty(), "every frame is timed");
    return frames;
}

} // namespace

Results measureLaunch(benchmark::State& state, Rig& rig)
{
    // One device serves all rounds, for the app and the driver alike.
    const QStringList options = optionsOf(rig.newDevice());
    Samples app, baseline, firstFrames, frames;
    for ([[maybe_unused]] const auto round : state) {
        noteRound(state, app, timeToFirstFrame("kob", options));
        baseline.push_back(timeToFirstFrame("bench-empty-window"));
        // Only the first frame is spared the frame's budget: an empty window alone takes longer.
        const Samples launch = framesOf(printedBy("bench-fresh", QStringList{"launch"} + options));
        // The first frame goes to a figure without a target and the others to the table of frames.
        // With launch times of 90, 8 and 9 ms, 90 is set apart and only 8 and 9 are held to the
        // budget.
        firstFrames.push_back(launch.front());
        keep(frames, {launch.begin() + 1, launch.end()});
    }
    return {
        .figures = {{.work = "launch to first frame",
                     .value = median(app),
                     .baselineWork = "an empty Qt Quick window",
                     .baseline = median(baseline),
                     .target = {{Target::Kind::TimesBaseline, 2}}},
                    {.work = "the first frame after launch, in the driver", .value = median(firstFrames)}},
        .frames = {{"launch to the home page with its cached lists, but the first frame", frames}}};
}

Results measureLogin(benchmark::State& state, Rig& rig)
{
    Samples spinner, frames, longest;
    for ([[maybe_unused]] const auto round : state) {
        // A blank device for each round, because a login is a first one only where none has been
        // made.
        const QJsonObject printed =
            printedBy("bench-fresh", QStringList{"login"} + optionsOf(rig.newBlankDevice()));
        const Samples login = framesOf(printed);
        const auto spinnerFrames = printed.value("spinnerFrames").toInt();
        // The count runs from the submit key up to and including the first frame with the spinner,
        // and 0 means that it was not seen. A count of 5 puts the first five frames in the
        // spinner's row; the other row has all of them, those five included.
        require(spinnerFrames > 0, "the spinner shows");
        keep(spinner, {login.begin(), login.begin() + spinnerFrames});
        keep(frames, login);
        noteRound(state, longest, std::ranges::max(login));
    }
    return {.frames = {{"the first login, until its spinner shows", spinner},
                       {"the first login with its reads and downloads", frames}}};
}

Results measureRest(benchmark::State& state, Rig& rig)
{
    WatchedProgram app("kob", optionsOf(rig.newDevice()));
    require(app.awaitFrame(kLaunchPatience), "a first frame");
    // An app that never comes to rest is measured all the same.
    for (const QDeadlineTimer patience(kLaunchPatience);
         app.awaitFrame(kStillness) && !patience.hasExpired();)
        ;

    // Frames add up over all rounds, whereas the processor time is kept for each round and reduced
    // to its median.
    double frames = 0;
    Samples busy;
    for ([[maybe_unused]] const auto round : state) {
        const double before = app.processorTime();
        // A quiet app leaves the loop when the wait runs out. One that draws all the time leaves
        // by the second condition, since a buffered frame can still be returned after the end.
        for (const QDeadlineTimer end(kRest); app.awaitFrame(end) && !end.hasExpired();)
            ++frames;
        noteRound(state, busy, app.processorTime() - before);
    }
    const QString work = QString("the home page at rest for %1 s").arg(kRest.count());
    // With a limit of 0, a single frame at rest misses the target. The load is the share of one
    // core: 150 ms of work in a rest of 10 s would be 1.5 %. Threads that work side by side add
    // up.
    return {.figures = {
                {.work = work, .value = frames, .unit = "frames", .target = {{Target::Kind::Absolute, 0}}},
                {.work = work,
                 .value = 100 * median(busy) / std::chrono::duration<double, std::milli>(kRest).count(),
                 .unit = "% of a core",
                 .target = {{Target::Kind::Absolute, 2}}}}};
}

Results measureMemory(benchmark::State& state, Rig& rig)
{
    const QStringList options = optionsOf(rig.newDeviceWithPhotos());
    Samples runs;
    // Holds the figures of the latest round only. The time of a round is noted because the
    // benchmark library expects one; it does not appear among the results.
    QJsonObject printed;
    for ([[maybe_unused]] const auto round : state)
        noteRound(state, runs, timed([&] { printed = printedBy("bench-memory", options); }));
    // The names must be those that the program prints, for an absent one reads as 0.
    const auto figure = [&](const char* name) { return printed.value(name).toDouble(); };

    return {.figures = {{.work = "peak memory, twenty large photos on the meeting list",
                         .value = figure("photos"),
                         .unit = "MB",
                         .baselineWork = "the home page",
                         .baseline = figure("home"),
                         .target = {{Target::Kind::Absolute, 250}}},
                        {.work = "peak memory while uploading them",
                         .value = figure("upload"),
                         .unit = "MB",
                         .baselineWork = "before",
                         .baseline = figure("beforeUpload"),
                         .target = {{Target::Kind::AboveBaseline, 30}}},
                        {.work = "heap in use after 500 pushes and pops",
                         .value = figure("heapAfterPushes"),
                         .unit = "MB",
                         .baselineWork = "before",
                         .baseline = figure("heapBeforePushes"),
                         .target = {{Target::Kind::AboveBaseline, 1}}},
                        {.work = "resident memory after them",
                         .value = figure("afterPushes"),
                         .unit = "MB",
                         .baselineWork = "before",
                         .baseline = figure("beforePushes")}}};
}

} // namespace kob::bench
