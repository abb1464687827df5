#include "sync/secret_values.h"

#include "state/json.h"

namespace kob {
namespace {

constexpr auto kUserBlock = "autenticazione";
constexpr const char* kSecretKeys[] = {"apikey", "password"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipBlanks(const QByteArray& text, qsizetype at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

/// Whether the character at `at` follows an odd number of backslashes.
bool isEscaped(const QByteArray& text, qsizetype at)
{
    qsizetype backslashes = 0;
    while (at - backslashes > 0 && text[at - backslashes - 1] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

/// The position of the quote that closes the string which opens at `at`; -1 if there is none.
qsizetype endOfString(const QByteArray& text, qsizetype at)
{
    for (qsizetype i = at + 1; i < text.size(); ++i)
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i;
    return -1;
}

/// Empties the text value of each member named `name`, and says how many there were.
///
/// The text is valid JSON, so a quote that is not escaped and is followed by the name, a quote and a colon
/// opens a member name: inside a string such a quote would have ended it.
int emptyMembers(QByteArray& text, const char* name)
{
    const QByteArray token = '"' + QByteArray(name) + '"';
    int emptied = 0;
    for (qsizetype at = text.indexOf(token); at >= 0; at = text.indexOf(token, at + 1)) {
        if (isEscaped(text, at))
            continue;
        const qsizetype colon = skipBlanks(text, at + token.size());
        if (colon >= text.size() || text[colon] != ':')
            continue;
        const qsizetype value = skipBlanks(text, colon + 1);
        if (value >= text.size() || text[value] != '"')
            continue;
        const qsizetype end = endOfString(text, value);
        if (end < 0)
            continue;
        text.remove(value + 1, end - value - 1);
        ++emptied;
    }
    return emptied;
}

} // namespace

Answer withoutSecrets(const Answer& answer)
{
    QJsonArray block = answer.data.value(kUserBlock).toArray();
    int secrets = 0;
    for (QJsonValueRef entry : block) {
        QJsonObject user = entry.toObject();
        for (const char* key : kSecretKeys)
            if (user.contains(key)) {
                user.insert(key, "");
                entry = user;
                ++secrets;
            }
    }
    if (secrets == 0)
        return answer;

    Answer kept{.text = answer.text, .data = answer.data};
    kept.data.insert(kUserBlock, block);
    int emptied = 0;
    for (const char* key : kSecretKeys)
        emptied += emptyMembers(kept.text, key);
    // Members elsewhere of the same names, or a name written with escapes, take the long way.
    if (emptied != secrets)
        kept.text = encode(kept.data);
    return kept;
}

} // namespace kob
