#pragma once

#include <QJsonValue>
#include <QLoggingCategory>

namespace kob {

/// The development log. QT_LOGGING_RULES="kob.debug=true" switches its debug lines on.
Q_DECLARE_LOGGING_CATEGORY(appLog)

/// Sends every log line of the process, the libraries' too, through `lineWithoutSecrets` to standard error.
void installLog();

/// The line with the value under every one of `kSecretNames`, in a query or in JSON, blanked out. Names are
/// matched in any case, since a line may come from anywhere.
[[nodiscard]] QString lineWithoutSecrets(QString line);

/// An indented dump of a value, less the entries that are named as a secret or hold one.
[[nodiscard]] QString dump(const QJsonValue& value);

/// Writes `dump(value)` to the development log.
void print_r(const QJsonValue& value);

} // namespace kob
