#pragma once

#include "widgets/scene.h"

namespace kob {

/// Passes on whether a write of the user's work succeeded, and tells the user if it did not.
[[nodiscard]] inline bool reportIfUnsaved(Scene& gg, bool saved)
{
    if (!saved)
        gg.alerts().show({"Error", "The data could not be saved"});
    return saved;
}

} // namespace kob
