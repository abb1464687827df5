#pragma once

#include <QJsonValue>
#include <QLoggingCategory>

namespace kob {

/// The development log. QT_LOGGING_RULES="kob.debug=true" switches its debug lines on.
Q_DECLARE_LOGGING_CATEGORY(appLog)

/// Sends every log line of the process, the libraries' too, through `withoutSecrets` to standard error.
void installLog();

/// The line with the value of every password and apikey in it blanked out.
[[nodiscard]] QString withoutSecrets(QString line);

/// An indented dump of a value, less the entries that hold a password or an apikey.
[[nodiscard]] QString dump(const QJsonValue& value);

/// Writes `dump(value)` to the development log.
void print_r(const QJsonValue& value);

} // namespace kob
