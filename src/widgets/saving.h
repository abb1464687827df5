#pragma once

#include "widgets/scene.h"

namespace kob {

/// Passes on whether a write of the user's work succeeded, and tells the user if it did not.
[[nodiscard]] inline bool reportIfUnsaved(Alerts& alerts, bool saved)
{
    if (!saved)
        alerts.show({"Error", "The data could not be saved"});
    return saved;
}

[[nodiscard]] inline bool reportIfUnsaved(Scene& gg, bool saved)
{
    return reportIfUnsaved(gg.alerts(), saved);
}

inline void reportFailedRead(Scene& gg)
{
    gg.alerts().show({"Error", "The data could not be read"});
}

/// Passes on what was read of the user's work, and tells the user if the read failed.
template <class T>
[[nodiscard]] std::optional<T> reportIfUnread(Scene& gg, std::optional<T> read)
{
    if (!read)
        reportFailedRead(gg);
    return read;
}

} // namespace kob
