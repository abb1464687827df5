#pragma once

#include <QString>

#include <stdexcept>

namespace kob {

/// Why the app cannot start, in one line for the user. This is the only exception the app throws;
/// once it runs, failures are values.
class StartupError : public std::runtime_error {
public:
    explicit StartupError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace kob
