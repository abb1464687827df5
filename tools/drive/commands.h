#pragma once

#include "drive/driver.h"

namespace kob {

/// Carries out one line of a script, such as ["tap", "LOG IN"], and gives its answer. README.md beside
/// this file lists the commands.
[[nodiscard]] QJsonObject runCommand(Driver& driver, const QByteArray& line);

} // namespace kob
