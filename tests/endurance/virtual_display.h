#pragma once

#include <QImage>
#include <QProcess>

namespace kob::test {

/// An X server of its own (Xvfb), with a mouse and a keyboard (xdotool). What cannot be done throws
/// std::runtime_error.
class VirtualDisplay {
public:
    /// `folder` takes the screen's memory, and is the home of whatever runs on the display.
    explicit VirtualDisplay(const QString& folder);
    ~VirtualDisplay();

    /// For a program that is to show here. It reaches no other display, and no bus or keychain.
    [[nodiscard]] const QProcessEnvironment& environment() const { return environment_; }

    /// Waits for the window of this process, gives it the keyboard and says where it is.
    QRect awaitWindow(qint64 processId);
    [[nodiscard]] QImage picture(const QRect& area) const;

    void click(QPoint at);
    void type(const QString& text) { xdotool({"type", "--", text}); }
    void pressKey(const QString& key) { xdotool({"key", key}); }

private:
    QString findWindow(qint64 processId);
    QString xdotool(const QStringList& arguments);

    QString screenFile_;
    QProcess server_;
    QProcessEnvironment environment_;
};

} // namespace kob::test
