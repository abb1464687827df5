/*
 * Starts Xvfb, learns from its output which display it got, and builds the environment that
 * xdotool and the programs under test need to reach it. Input goes through one short xdotool
 * process per call, while pictures are read straight from the file in which Xvfb keeps its screen.
 * Keys go to the focused window, so awaitWindow comes before type and pressKey.
 */
#include "endurance/virtual_display.h"

#include "platform/files.h"

#include <QDeadlineTimer>
#include <QtEndian>

namespace kob::test {
namespace {

// Two minutes for each single wait, not for a whole call.
constexpr int kPatienceMs = 120'000;

/// The fields of an XWD file's header, by their place among its 32-bit numbers.
enum XwdField { HeaderSize = 0, Width = 4, Height = 5, BytesPerLine = 12, Colors = 19 };
// The colour table lies between header and pixels, so its size is needed to find the pixels.
constexpr qsizetype kXwdColorSize = 12;

} // namespace

VirtualDisplay::VirtualDisplay(const QString& folder) : screenFile_(folder + "/Xvfb_screen0")
{
    // With -displayfd the server picks a free number itself and writes it to standard output, so
    // displays can run side by side. Without -noreset it would reset whenever its last client
    // leaves, as each xdotool does.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1200x24", "-dpi", "96", "-fbdir", folder,
                           "-nocursor", "-noreset", "-nolisten", "tcp"});
    // Output may arrive in pieces, so this waits for a whole line.
    while (!server_.canReadLine())
        if (!server_.waitForReadyRead(kPatienceMs))
            throw std::runtime_error("Xvfb does not start: " + server_.readAllStandardError().toStdString());

    // The environment starts out empty, so a program here inherits nothing but PATH. A line "7"
    // makes ":7".
    environment_.insert("DISPLAY", ':' + server_.readLine().trimmed());
    environment_.insert("PATH", qEnvironmentVariable("PATH"));
    environment_.insert("LANG", "C.UTF-8");
    environment_.insert("HOME", folder);
    environment_.insert("XDG_RUNTIME_DIR", folder);
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

VirtualDisplay::~VirtualDisplay()
{
    // The wait lets the server end in order; destroying a running QProcess would kill it.
    server_.terminate();
    server_.waitForFinished();
}

QString VirtualDisplay::findWindow(qint64 processId)
{
    // The search fails when it meets a window that is just going, and Qt makes a few such as it starts.
    for (const QDeadlineTimer deadline(kPatienceMs);;)
        try {
            // Several windows may match, one id to a line; the first is taken.
            return xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(processId)})
                .section('\n', 0, 0);
        } catch (const std::runtime_error&) {
            // Looked at only after a failure, so there is at least one try, and the last error is
            // the one passed on.
            if (deadline.hasExpired())
                throw;
        }
}

QRect VirtualDisplay::awaitWindow(qint64 processId)
{
    const QString window = findWindow(processId);
    xdotool({"windowfocus", "--sync", window});
    const QString geometry = xdotool({"getwindowgeometry", "--shell", window});
    // The output has one NAME=value to a line, with WINDOW first. From "WINDOW=7\nX=40\nY=30",
    // value("X") takes what follows "\nX=", then cuts at the line's end: 40. The leading line
    // break keeps a name from matching inside another.
    const auto value = [&](const QString& name) {
        return geometry.section('\n' + name + '=', 1).section('\n', 0, 0).toInt();
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

QImage VirtualDisplay::picture(const QRect& area) const
{
    const QByteArray file = readFile(screenFile_).value();
    const auto field = [&](XwdField place) {
        return qFromBigEndian<qint32>(file.data() + place * sizeof(qint32));
    };
    // With a header of 160 bytes and 256 colours, the pixels would begin at byte 160 + 256 * 12 =
    // 3232.
    const char* pixels = file.data() + field(HeaderSize) + field(Colors) * kXwdColorSize;
    // This QImage only borrows the bytes of `file`. The conversion makes a copy, which may outlive
    // them.
    return QImage(reinterpret_cast<const uchar*>(pixels), field(Width), field(Height), field(BytesPerLine),
                  QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888)
        .copy(area);
}

void VirtualDisplay::click(QPoint at)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QString VirtualDisplay::xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    // Covers a tool that cannot start, one that takes too long and one that reports an error.
    if (!tool.waitForFinished(kPatienceMs) || tool.exitCode() != 0)
        throw std::runtime_error(
            ("xdotool " + arguments.join(' ') + " failed: " + tool.readAllStandardError()).toStdString());
    return tool.readAllStandardOutput();
}

} // namespace kob::test
