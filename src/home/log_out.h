#pragma once

#include "widgets/page.h"

namespace kob {

/// Logs the user out once they have confirmed it.
inline void askToLogOut(const Page& page)
{
    Scene& gg = page.scene();
    gg.alerts().confirm(page, {"Are you sure?", "Loging out will erase some data from the app", {"OK", "NO"}},
                        [&gg] { gg.logout(); });
}

} // namespace kob
