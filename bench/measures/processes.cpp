// What can be seen only from outside a process: its launch, its rest and its memory.

#include "measures/measures.h"
#include "state/json.h"
#include "sync/read_routes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <ctime>

namespace kob::bench {
namespace {

constexpr auto kLaunchPatience = 30s;
/// The intro is over once the frames have paused for this long.
constexpr auto kStillness = 2s;
/// Long enough to take in one of each of the frequent reads.
constexpr auto kRest = std::chrono::duration_cast<std::chrono::seconds>(kInspectionsRoute.period);

QString programPath(const QString& name)
{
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        process_.setProcessEnvironment(environment);
        process_.setReadChannel(QProcess::StandardError);
        process_.start(programPath(name), options);
    }

    ~WatchedProgram()
    {
        process_.kill();
        process_.waitForFinished();
    }

    /// False if the deadline comes first.
    [[nodiscard]] bool awaitFrame(QDeadlineTimer deadline)
    {
        do {
            while (process_.canReadLine())
                if (process_.readLine().contains("Frame rendered"))
                    return true;
        } while (process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())));
        require(process_.state() == QProcess::Running, "the program keeps running");
        return false;
    }

    /// Of all its threads, in milliseconds.
    [[nodiscard]] double processorTime() const
    {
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
    std::optional<WatchedProgram> program;
    return timed(
        [&] { require(program.emplace(name, options).awaitFrame(kLaunchPatience), "a first frame"); });
}

} // namespace

Figures measureLaunch(benchmark::State& state, Rig& rig)
{
    const QStringList options = optionsOf(rig.newDevice());
    Samples app, baseline;
    for ([[maybe_unused]] const auto round : state) {
        noteRound(state, app, timeToFirstFrame("kob", options));
        baseline.push_back(timeToFirstFrame("bench-empty-window"));
    }
    return {{.work = "launch to first frame",
             .value = median(app),
             .baselineWork = "an empty Qt Quick window",
             .baseline = median(baseline),
             .target = {{Target::Kind::TimesBaseline, 2}}}};
}

Figures measureRest(benchmark::State& state, Rig& rig)
{
    WatchedProgram app("kob", optionsOf(rig.newDevice()));
    require(app.awaitFrame(kLaunchPatience), "a first frame");
    // An app that never comes to rest is measured all the same.
    for (const QDeadlineTimer patience(kLaunchPatience);
         app.awaitFrame(kStillness) && !patience.hasExpired();)
        ;

    double frames = 0;
    Samples busy;
    for ([[maybe_unused]] const auto round : state) {
        const double before = app.processorTime();
        for (const QDeadlineTimer end(kRest); app.awaitFrame(end) && !end.hasExpired();)
            ++frames;
        noteRound(state, busy, app.processorTime() - before);
    }
    const QString work = QString("the home page at rest for %1 s").arg(kRest.count());
    return {{.work = work, .value = frames, .unit = "frames", .target = {{Target::Kind::Absolute, 0}}},
            {.work = work,
             .value = 100 * median(busy) / std::chrono::duration<double, std::milli>(kRest).count(),
             .unit = "% of a core",
             .target = {{Target::Kind::Absolute, 2}}}};
}

Figures measureMemory(benchmark::State& state, Rig& rig)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.setProgram(programPath("bench-memory"));
    probe.setArguments(optionsOf(rig.newDeviceWithPhotos()));
    Samples runs;
    for ([[maybe_unused]] const auto round : state)
        noteRound(state, runs, timed([&] {
                      probe.start();
                      probe.waitForFinished(-1);
                  }));
    const std::optional<QJsonObject> printed = decodeObject(probe.readAllStandardOutput());
    require(printed.has_value(), "bench-memory prints its figures");
    const auto figure = [&](const char* name) { return printed->value(name).toDouble(); };

    return {{.work = "peak memory, twenty large photos on the meeting list",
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
             .baseline = figure("beforePushes")},
            {.work = "the longest frame as those photos scroll into view", .value = figure("longestFrame")}};
}

} // namespace kob::bench
