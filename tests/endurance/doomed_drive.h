#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <chrono>
#include <thread>

namespace kob::test {

/// A `drive` process that can be told when it is to die of SIGKILL, whatever it is doing then.
class DoomedDrive {
public:
    /// Thrown by the command during or before which the process was killed.
    struct Killed {
        QString command;
    };

    /// So long after so many files have appeared in a folder or left it. A transaction counts twice,
    /// for its journal. Thus the kills gather where something is being written, on a machine of any speed.
    struct Moment {
        QString folder;
        int changes = 0;
        std::chrono::microseconds delay{};
    };

    explicit DoomedDrive(const QStringList& options);
    ~DoomedDrive();

    void killAt(const Moment& moment);
    /// Gives the answer. Throws std::runtime_error if the command fails or the process ends by itself.
    QJsonObject run(const QJsonArray& command);

private:
    [[noreturn]] void fail(const QJsonArray& command, const QByteArray& reason);

    QProcess process_;
    std::atomic<bool> killed_ = false;
    std::jthread killer_;
};

} // namespace kob::test
