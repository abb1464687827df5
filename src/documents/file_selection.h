#pragma once

#include "state/context.h"
#include "state/shared_file.h"

namespace kob {

// Each keeps the server's order, and only the files in the chosen language or in every language.

/// The files of a category that are within the user's level.
[[nodiscard]] std::vector<SharedFile> filesOfCategory(const Context& context, const QString& categoryId);
/// The manager's tools that are not above the user's level.
[[nodiscard]] std::vector<SharedFile> managerTools(const Context& context);

} // namespace kob
