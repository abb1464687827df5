#pragma once

#include "sync/answer.h"

namespace kob {

/// The answer as it may be kept unprotected. The server repeats the user's key in the `autenticazione` block
/// of every read; here its value, and that of a password should one come, is made empty, in the text and in
/// the data alike. The rest of the block, which tells whose the answer is, stays.
///
/// The text keeps every other byte as it came, since encoding a large answer again would cost many frames.
[[nodiscard]] Answer withoutSecrets(const Answer& answer);

} // namespace kob
