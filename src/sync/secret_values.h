#pragma once

#include "sync/answer.h"

namespace kob {

/// The fewest characters of a key that is looked for inside other texts. A real key is a random token of 20
/// characters or more; one shorter than this could be a site's id, a number or a word of the user's data,
/// which must never lose it.
inline constexpr qsizetype kShortestHuntedKey = 16;

/// Whether a key is long enough to be told apart from ordinary data, and so is cut out of any text.
[[nodiscard]] bool isHuntedKey(const QString& key);

/// The answer as it may be kept unprotected. The server repeats the user's key in the `autenticazione` block
/// of every read, and a server may repeat it anywhere else: in a link, in its request echoed back, after
/// "Bearer ". Here every member named as a secret (`kSecretNames`), at any depth, is made empty. Then
/// `userKey` (the key of the user logged in, if any) and every key that the block holds, if `isHuntedKey`, is
/// cut out of every text and member name that holds it, in each form in which a URL, a form or JSON may write
/// it: as it is, percent-encoded once or twice in either case of hex, with "+" for a blank, and with JSON's
/// escapes. The rest of each text stays, and so does every other member, those of the block that tell whose
/// the answer is included. The text and the data are made alike.
///
/// The text keeps every other byte as it came, so that it can be compared with later answers byte for byte;
/// it is encoded again only when the text edited in place would not read as the data kept. Either may take
/// longer than a frame for a long answer, so this is for the worker.
[[nodiscard]] Answer answerWithoutSecrets(const Answer& answer, const QString& userKey);

} // namespace kob
