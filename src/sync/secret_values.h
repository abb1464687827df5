#pragma once

#include "sync/answer.h"

namespace kob {

/// The answer as it may be kept unprotected. The server repeats the user's key in the `autenticazione` block
/// of every read, and a server may repeat it anywhere else. Here every member named as a secret
/// (`kSecretNames`), at any depth, and every text equal to `userKey` (the key of the user logged in, if
/// any) or to a key that the block holds, wherever it stands, is made empty, in the text and in the data
/// alike. The rest, the block's other members that tell whose
/// the answer is included, stays.
///
/// The text keeps every other byte as it came, so that it can be compared with later answers byte for byte;
/// it is encoded again only when the text edited in place would not read as the data kept. Either may take
/// longer than a frame for a long answer, so this is for the worker.
[[nodiscard]] Answer answerWithoutSecrets(const Answer& answer, const QString& userKey);

} // namespace kob
