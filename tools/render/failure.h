#pragma once

#include <QString>

#include <stdexcept>

namespace kob {

/// Why a source could not be rendered, in words for the build log.
struct Failure : std::runtime_error {
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace kob
