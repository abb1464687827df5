/*
 * Runs the built programs as child processes and checks their exit codes, their output and the
 * files they leave. Starting and finishing are separate steps, so that a test can act while a
 * program runs; most tests use the helper that joins them. Two further helpers check a refused
 * start and a script with its JSON answers. Every run works in a temporary folder and names a
 * default server, which options added by a test can override.
 */
#include "platform/files.h"
#include "platform/sqlite.h"
#include "server/certificate.h"
#include "server/stand_in_server.h"
#include "support/values.h"
#include "support/waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace kob::test {
namespace {

using testing::ElementsAre;

/// `kob` and `drive` as processes, where there is neither a display nor a runtime folder.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        QByteArray out;
        QString err;
    };

    /// Starts a program with its input already given. `wrapper` is a command that runs the program, given
    /// last, with its arguments.
    void begin(QProcess& process, const QString& program, const QStringList& options, const QByteArray& input,
               const QStringList& wrapper = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these variables set, Qt could find a display or draw differently, and the result
        // would depend on the machine that runs the tests.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM",
                                 "QT_QUICK_BACKEND", "QT_SCALE_FACTOR", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(name);

        process.setProcessEnvironment(environment);
        // Relative names, such as the data folder, a settings file or a screenshot, are found in
        // the test's own folder.
        process.setWorkingDirectory(folder.path());
        // The options of a test come last, so a second --server or --data replaces the one given
        // here. With a wrapper, the program and its options become the wrapper's last arguments.
        const QStringList command =
            wrapper + QStringList{QCoreApplication::applicationDirPath() + '/' + program, "--data", "data",
                                  "--server", "https://127.0.0.1:1"};
        process.start(command.first(), command.mid(1) + options);
        process.write(input);
        // The channel closes once the input has been written, and the program then sees the end of
        // its script.
        process.closeWriteChannel();
    }

    Outcome finish(QProcess& process)
    {
        // The limit is five minutes in milliseconds, so a program that hangs fails the test
        // instead of stopping the whole run.
        EXPECT_TRUE(process.waitForFinished(300'000));
        // The exit code has a meaning only after a normal exit, not after a crash.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    Outcome execute(const QString& program, const QStringList& options, const QByteArray& input = {},
                    const QStringList& wrapper = {})
    {
        QProcess process;
        begin(process, program, options, input, wrapper);
        return finish(process);
    }

    void expectRefusal(const QString& program, const QStringList& options, const char* culprit)
    {
        const Outcome outcome = execute(program, options);
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "");
        // The pattern has to match the whole output, so a second line or a missing line break
        // fails the test. The culprit is part of the pattern, where a dot stands for any
        // character.
        EXPECT_THAT(outcome.err.toStdString(),
                    testing::MatchesRegex(program.toStdString() + ": [^\n]*" + culprit + "[^\n]*\n"));
    }

    /// The answers to a script, which must be all that `drive` prints.
    QList<QJsonObject> drive(const QByteArrayList& script, const QStringList& options = {},
                             const QStringList& wrapper = {})
    {
        // The join puts no line break after the last command, so the program must also take a line
        // that ends with the input.
        const Outcome outcome = execute("drive", options, script.join('\n'), wrapper);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        QList<QJsonObject> answers;
        // Without the trim, the final line break would give an empty last part, which would count
        // as an answer.
        for (const QByteArray& line : outcome.out.trimmed().split('\n'))
            answers << json(line);
        EXPECT_EQ(answers.size(), script.size());
        // A wrong number of answers has been reported by now. The resize fills up with empty
        // objects, so that callers can go through the script by index without running past the
        // end.
        answers.resize(script.size());
        return answers;
    }

    void writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
};

TEST_F(Programs, RefuseBadOptionsInOneLineAndWriteNothing)
{
    // Each case pairs options with a word that the message must contain. Since they follow the
    // valid options of every run, an empty --data or an http server takes the place of a good
    // value.
    const std::pair<QStringList, const char*> cases[] = {{{"--colour"}, "colour"},
                                                         {{"--device", "watch"}, "watch"},
                                                         {{"--config", "none.ini"}, "none.ini"},
                                                         {{"--config", ""}, "config"},
                                                         {{"--server", "http://host.example"}, "https"},
                                                         {{"--data", ""}, "data"}};
    for (const char* program : {"kob", "drive"})
        for (const auto& [options, culprit] : cases)
            expectRefusal(program, options, culprit);
    // Even the data folder may not be made before all options have been accepted.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Programs, KobPrintsEverySettingAsTheAppWillUseItAndStartsNothing)
{
    // The programs print paths with links resolved, and the temporary folder may itself be reached
    // through a link.
    const QString here = QFileInfo(folder.path()).canonicalFilePath();
    const Outcome defaults = execute("kob", {"--settings"});
    EXPECT_EQ(defaults.exitCode, 0) << defaults.err.toStdString();
    // The probe was not set, so it follows the server's host and port.
    EXPECT_EQ(defaults.out, QString("server=https://127.0.0.1:1\n"
                                    "ca=\n"
                                    "data=%1/data\n"
                                    "device=iphone\n"
                                    "probe=127.0.0.1:1\n"
                                    "support=support@orvane.example\n"
                                    "legal=\"© ORVANE. All rights reserved. \"\n"
                                    "largest-answer=32\n"
                                    "room-for-records=100\n")
                                .arg(here)
                                .toUtf8());

    const QString certificate = server::Certificate::keptIn(folder.filePath("server")).path;
    ASSERT_TRUE(QFile::copy(certificate, folder.filePath("ca.pem")));
    // The values are written loosely to show how they are tidied: 0032 becomes 32, the probe's
    // host goes to lower case and gets port 80, and the relative certificate path becomes
    // absolute. The quotes keep the space at the end of the legal line. The device loses to the
    // one on the command line.
    writeFile("kob.ini", "largest-answer=0032\nprobe=Probe.Example\nlegal=\"© Orvane, Milan \"\nca=ca.pem\n"
                         "device=ipad\n");
    const Outcome given = execute("kob", {"--config", "kob.ini", "--settings", "--server",
                                          "https://Kob.Example/", "--device", "android"});
    EXPECT_EQ(given.exitCode, 0) << given.err.toStdString();
    EXPECT_EQ(given.out, QString("server=https://kob.example\n"
                                 "ca=%1/ca.pem\n"
                                 "data=%1/data\n"
                                 "device=android\n"
                                 "probe=probe.example:80\n"
                                 "support=support@orvane.example\n"
                                 "legal=\"© Orvane, Milan \"\n"
                                 "largest-answer=32\n"
                                 "room-for-records=100\n")
                             .arg(here)
                             .toUtf8());

    // What is printed is a settings file that gives the same again; the options of every run name the server.
    for (const QByteArray& printed : {defaults.out, given.out}) {
        writeFile("printed.ini", printed);
        // The server is the first line, and its value is all that follows the first equals sign.
        // It has to be given as an option again, because the default one of every run would
        // override the file.
        const QString server = QString(printed).section('\n', 0, 0).section('=', 1);
        const Outcome again = execute("kob", {"--config", "printed.ini", "--settings", "--server", server});
        EXPECT_EQ(again.out, printed) << again.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("data")));
}

TEST_F(Programs, RefuseADamagedDatabaseAndLeaveItAsItIs)
{
    // These 7500 bytes do not begin with the header of an SQLite file, so SQLite cannot take them
    // for a database.
    const QByteArray damaged = QByteArray("not a database ").repeated(500);
    ASSERT_TRUE(QDir(folder.path()).mkpath("data/documents"));
    QFile file(folder.filePath("data/documents/kob_orvane.db"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    // Closing writes out what is still buffered, before the programs read the file.
    file.close();

    for (const char* program : {"kob", "drive"})
        expectRefusal(program, {}, "database");
    // The file must be neither repaired nor replaced by a new one.
    EXPECT_EQ(readFile(file.fileName()), damaged);
}

/// Whether the process has the file open.
bool holdsOpen(const QProcess& process, const QString& path)
{
    // On Linux this folder holds one link for each open descriptor, pointing at the opened file.
    // For a process that has ended there is nothing to list, and the answer is false.
    const QDir descriptors(QString("/proc/%1/fd").arg(process.processId()));
    const QFileInfoList open = descriptors.entryInfoList(QDir::Files | QDir::System);
    return std::any_of(open.cbegin(), open.cend(),
                       [&](const QFileInfo& file) { return file.symLinkTarget() == path; });
}

TEST_F(Programs, WaitForADatabaseThatAnotherProgramHoldsAMoment)
{
    constexpr auto kMoment = 1s;
    // This first run creates the database, so that there is a file to lock.
    ASSERT_EQ(execute("drive", {}).exitCode, 0);
    // The links under /proc show resolved paths, so the path has to be canonical to equal one of
    // them.
    const QString path = QFileInfo(folder.filePath("data/documents/kob_orvane.db")).canonicalFilePath();
    std::optional<Connection> otherProgram(path);
    // An exclusive transaction takes its lock at once, where a plain BEGIN would wait for the
    // first statement that needs one.
    otherProgram->run("BEGIN EXCLUSIVE");
    ASSERT_FALSE(otherProgram->failed());

    QProcess process;
    begin(process, "drive", {}, R"(["wait", 100])");
    // The moment may start only when the program has reached the database, or it could pass before
    // the program tries the lock. The second condition ends the wait if the program stops early.
    waitUntil([&] { return holdsOpen(process, path) || process.state() == QProcess::NotRunning; });
    // The other program's moment is real time, as is the wait of the start: no clock of the app is involved.
    const QDeadlineTimer moment(kMoment);
    waitUntil([&] { return moment.hasExpired() || process.state() == QProcess::NotRunning; });
    // Closing the connection rolls back its transaction and so frees the lock.
    otherProgram.reset();
    const Outcome outcome = finish(process);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(json(outcome.out.trimmed()), json(R"({"ok": true})"));

    otherProgram.emplace(path);
    // This time the lock stays, so the program has to give up by itself and name the database.
    otherProgram->run("BEGIN EXCLUSIVE");
    expectRefusal("drive", {}, "database");
}

TEST_F(Programs, KobSaysSoWhenThereIsNoDisplay)
{
    // The display variables are removed for every run, so this also holds on a machine with a
    // display.
    expectRefusal("kob", {}, "no display");
}

TEST_F(Programs, DriveAnswersWhatItCannotDoWithAnErrorAndGoesOn)
{
    // The first lines are wrong in form: no JSON, no array, an empty array, an unknown command,
    // and arguments that are missing, of the wrong type or far too large. The later ones are
    // mostly well formed but find nothing to act on, such as a text that is not shown or an alert
    // that is not open.
    const QByteArrayList script{"wait",
                                R"({"wait": 1})",
                                "[]",
                                R"(["fly"])",
                                R"(["wait"])",
                                R"(["wait", "1"])",
                                R"(["wait", 1e300])",
                                R"(["tap", 1])",
                                R"(["tap", "no such text"])",
                                R"(["drag", 1, 2, 3])",
                                R"(["type", "nowhere"])",
                                R"(["key", "home"])",
                                R"(["answer", "OK"])",
                                R"(["photo", "none.jpg"])",
                                R"(["shot", "no/folder.png"])"};
    const QList<QJsonObject> answers = drive(script);
    // The helper has already checked that the program ended normally with one answer for each
    // line, so no error has stopped the script.
    for (qsizetype i = 0; i < script.size(); ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << script[i].data();
        EXPECT_NE(answers[i]["error"].toString(), "") << script[i].data();
    }
}

TEST_F(Programs, DriveCarriesOutAScriptAndDescribesTheScreen)
{
    const QList<QJsonObject> answers =
        drive({R"(["wait", 8000])", R"(["tap", 1, 1])", R"(["drag", 5, 300, 5, 290])", R"(["key", "enter"])",
               R"(["rotate"])", R"(["suspend"])", R"(["resume"])", R"(["shot", "a.png"])",
               R"(["photo", "a.png"])", R"(["key", "back"])", R"(["screen"])"});
    // Commands that only act answer with ok and nothing else; the last one also describes the
    // screen.
    for (const QJsonObject& answer : answers.first(answers.size() - 1))
        EXPECT_EQ(answer, json(R"({"ok": true})"));

    const QJsonObject& screen = answers.last();
    EXPECT_TRUE(screen["alert"].isNull());
    // The back key was pressed with no page to pop, so the app asks its host to close it.
    EXPECT_EQ(screen["outbound"][0].toObject(), json(R"({"type": "closeApp", "message": ""})"));
    // A QJsonObject lists its keys in alphabetical order, hence the order here. An item has either
    // an image or a text, not both.
    EXPECT_THAT(
        screen["items"][0].toObject().keys(),
        testing::AnyOf(ElementsAre("h", "image", "w", "x", "y"), ElementsAre("h", "text", "w", "x", "y")));
}

TEST_F(Programs, DriveShootsAtTheDensityOfEachDeviceUprightAndTurned)
{
    // The sizes are in pixels: an iPhone 375 points wide gives 750, two for each point.
    for (const auto& [device, pixels] : {std::pair("iphone", QSize(750, 1334)),
                                         {"ipad", {1536, 2048}},
                                         {"android", {720, 1280}},
                                         {"android-tablet", {800, 1280}}}) {
        drive({R"(["shot", "upright.png"])", R"(["rotate"])", R"(["shot", "turned.png"])"},
              {"--device", device});
        // The next device overwrites both pictures, so they are checked within the loop.
        EXPECT_EQ(QImage(folder.filePath("upright.png")).size(), pixels) << device;
        EXPECT_EQ(QImage(folder.filePath("turned.png")).size(), pixels.transposed()) << device;
    }
}

TEST_F(Programs, AnExtraCertificateLeavesTheSystemsTrustInForce)
{
    // The system's trust is that of the folder /etc/ssl/certs, which a mount namespace of the program's own
    // replaces with one that holds only a second authority.
    if (QProcess::execute("unshare", {"--user", "--map-root-user", "--mount", "true"}) != 0)
        GTEST_SKIP() << "this system lets no user namespace be made";
    // The authority of this server goes into the replaced system folder, while the other server
    // can be accepted only through --ca.
    server::StandInServer trustedBySystem(folder.filePath("system"), 0, server::StandInServer::Log::Requests,
                                          server::Issuer::Authority);
    server::StandInServer other(folder.filePath("other"));
    const QString authority = trustedBySystem.certificatePath();

    // Qt reads the files that end in .pem; OpenSSL looks a certificate up by the hash of its subject.
    QProcess hash;
    hash.start("openssl", {"x509", "-subject_hash", "-noout", "-in", authority});
    ASSERT_TRUE(hash.waitForFinished());
    const QDir certificates(folder.filePath("certs"));
    ASSERT_TRUE(certificates.mkpath("."));
    ASSERT_TRUE(QFile::copy(authority, certificates.filePath("authority.pem")));
    // The trim removes the line break after the hash. A hash of 1a2b3c4d gives the name
    // 1a2b3c4d.0, where 0 marks the first certificate with that hash.
    ASSERT_TRUE(QFile::copy(authority, certificates.filePath(hash.readAllStandardOutput().trimmed() + ".0")));
    // The shell takes the first argument after its script as $0, here the folder to mount, and the
    // rest as $@, which is the program with its options. The mount exists only inside the
    // namespace, so the machine's own folder stays as it is. With exec the program takes the place
    // of the shell.
    const QStringList inNamespace{"unshare",
                                  "--user",
                                  "--map-root-user",
                                  "--mount",
                                  "sh",
                                  "-c",
                                  R"(mount --bind "$0" /etc/ssl/certs && exec "$@")",
                                  certificates.path()};

    for (const QStringList& extra : {QStringList(), QStringList{"--ca", other.certificatePath()}}) {
        // Both logs are emptied in each round, or requests from the round before would count
        // again.
        trustedBySystem.clearRequests();
        other.clearRequests();
        drive({R"(["wait", 3000])"}, QStringList{"--server", trustedBySystem.url().toString()} + extra,
              inNamespace);
        // A logged request shows that the program accepted the certificate, since HTTPS sends none
        // before the handshake is complete.
        EXPECT_FALSE(trustedBySystem.requests("/API/v1.4/libri/").empty()) << extra.join(' ').toStdString();
        drive({R"(["wait", 3000])"}, QStringList{"--server", other.url().toString()} + extra, inNamespace);
        // The other server must stay without requests exactly when no extra certificate was given,
        // so the two sides are equal in both rounds.
        EXPECT_EQ(other.requests("/API/v1.4/libri/").empty(), extra.isEmpty())
            << extra.join(' ').toStdString();
    }
}

} // namespace
} // namespace kob::test
