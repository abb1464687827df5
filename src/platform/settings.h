#pragma once

#include "platform/device.h"
#include "platform/network.h"

#include <QUrl>

namespace kob {

/// What an operator or a developer chooses, through the settings file or the command line.
struct Settings {
    /// The server's base URL: https, without a closing slash.
    QString link = "https://kob.orvane.example";
    /// A PEM file with one more certificate to trust, or empty.
    QString extraCertificate;
    QString dataFolder;
    Device device = *Device::named("iphone");
    QString supportAddress = "support@orvane.example";
    QString legalLine = "© ORVANE. All rights reserved. ";
    /// "host" or "host:port" that tells whether there is a network. Empty stands for the server.
    QString probeHost;
    /// In bytes: a larger answer to the login, a read or an upload fails, and is neither held nor kept.
    qint64 largestAnswer = Network::kDefaultLargestAnswer;

    /// Where the connectivity probe connects to: a host and a port.
    [[nodiscard]] QUrl probeAddress() const;
};

/// Reads a command line, program name included, and the settings file that it names.
/// Prints the usage and exits on --help; prints what was given and exits on --settings, once it is known to
/// be usable. Throws StartupError for anything it cannot use, an unknown setting too.
[[nodiscard]] Settings readSettings(const QStringList& arguments);

} // namespace kob
