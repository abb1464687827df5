#pragma once

#include "widgets/page.h"

namespace kob {

/// The form that starts the record of a meeting, to be stored under the number `next_id`.
[[nodiscard]] std::unique_ptr<Page> creaPaginaNewAttendance(Scene& gg, qint64 next_id);

} // namespace kob
