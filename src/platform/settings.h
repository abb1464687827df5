#pragma once

#include "platform/device.h"
#include "platform/network.h"

#include <QUrl>

namespace kob {

/// What an operator or a developer chooses, through the settings file or the command line.
struct Settings {
    static constexpr const char* kDefaultDevice = "iphone";
    /// Some 25 photos of 4 MB, a heavy day of inspections, beside their records in the database.
    static constexpr qint64 kDefaultRoomForRecords = qint64{100} << 20;

    /// The server's base URL: https, without a closing slash.
    QString link = "https://kob.orvane.example";
    /// A PEM file of certificates to trust beside the system's, or empty.
    QString extraCertificate;
    QString dataFolder;
    Device device = *Device::named(kDefaultDevice);
    QString supportAddress = "support@orvane.example";
    QString legalLine = "© ORVANE. All rights reserved. ";
    /// "host" or "host:port" that tells whether there is a network. Empty stands for the server.
    QString probeHost;
    /// In bytes: a larger answer to the login, a read or an upload fails, and is neither held nor kept; so
    /// does a download of a file whose record gives no size.
    qint64 largestAnswer = Network::kDefaultLargestAnswer;
    /// In bytes: the free room on the disk that no download may take, kept for what the user records.
    qint64 roomForRecords = kDefaultRoomForRecords;

    /// Where the connectivity probe connects to: a host and a port.
    [[nodiscard]] QUrl probeAddress() const;
};

/// Reads a command line, program name included, and the settings file that it names.
/// Prints the usage and exits on --help. On --settings, once they are known to be usable, prints every
/// setting as the app will use it, defaults included, as lines that the settings file takes back, and exits.
/// Throws StartupError for anything it cannot use, an unknown setting too, naming the option or the file's
/// line that gave it.
[[nodiscard]] Settings readSettings(const QStringList& arguments);

} // namespace kob
