#include "sync/secret_values.h"

#include "platform/secret_names.h"
#include "state/json.h"

#include <algorithm>

namespace kob {
namespace {

constexpr auto kUserBlock = "autenticazione";

/// The most bytes that a text escaped in JSON takes for one byte of what it stands for, as in `\u0061`.
constexpr qsizetype kMostEscapedBytes = 6;

constexpr QByteArrayView kEmptyString = "\"\"";

/// The keys of the user, wherever the block holds one under its name.
void collectKeys(const QJsonValue& block, QStringList& keys)
{
    for (const QJsonValue element : block.toArray())
        collectKeys(element, keys);
    const QJsonObject members = block.toObject();
    for (auto member = members.begin(); member != members.end(); ++member)
        if (member.key() == kKeyName && !member.value().toString().isEmpty())
            keys << member.value().toString();
        else
            collectKeys(member.value(), keys);
}

bool emptySecrets(QJsonValue& value, const QStringList& keys);

/// Empties the secrets in the members, and says whether there were any. A member is written only when it
/// changes, since the first write copies the whole object.
bool emptySecrets(QJsonObject& object, const QStringList& keys)
{
    std::vector<std::pair<QString, QJsonValue>> emptied;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member)
        if (isSecretName(member.key())) {
            if (member.value() != QJsonValue(""))
                emptied.emplace_back(member.key(), "");
        } else if (QJsonValue value = member.value(); emptySecrets(value, keys))
            emptied.emplace_back(member.key(), std::move(value));
    for (const auto& [name, value] : emptied)
        object.insert(name, value);
    return !emptied.empty();
}

bool emptySecrets(QJsonArray& array, const QStringList& keys)
{
    bool emptied = false;
    for (qsizetype i = 0; i < array.size(); ++i)
        if (QJsonValue element = array.at(i); emptySecrets(element, keys)) {
            array.replace(i, element);
            emptied = true;
        }
    return emptied;
}

bool emptySecrets(QJsonValue& value, const QStringList& keys)
{
    const auto emptyWithin = [&](auto container) {
        if (!emptySecrets(container, keys))
            return false;
        value = container;
        return true;
    };
    if (value.isObject())
        return emptyWithin(value.toObject());
    if (value.isArray())
        return emptyWithin(value.toArray());
    if (!value.isString() || !keys.contains(value.toString()))
        return false;
    value = "";
    return true;
}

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

/// The position just past the string whose opening quote is at `at`.
qsizetype endOfString(const QByteArray& text, qsizetype at)
{
    for (qsizetype i = at + 1; i < text.size(); ++i)
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    return text.size();
}

/// The position just past the value that begins at `at`, whatever its kind.
qsizetype endOfValue(const QByteArray& text, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const qsizetype end = endOfString(text, i);
            if (depth == 0)
                return end;
            i = end - 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return i;
            if (--depth == 0)
                return i + 1;
        } else if (depth == 0 && (c == ',' || isBlank(c))) {
            return i;
        }
    }
    return text.size();
}

/// Whether a string, as the text writes it between its quotes, stands for one of the texts in UTF-8.
bool standsForOneOf(QByteArrayView written, const QList<QByteArray>& texts)
{
    const auto isOneOf = [&](QByteArrayView bytes) {
        return std::ranges::any_of(texts, [&](const QByteArray& text) { return bytes == text; });
    };
    if (!written.contains('\\'))
        return isOneOf(written);
    // Most escapes are slashes in paths, which could stand for none of these: only a string of a length
    // that could is decoded, and by the decoder that read the data.
    const bool couldBe = std::ranges::any_of(texts, [&](const QByteArray& text) {
        return text.size() <= written.size() && text.size() * kMostEscapedBytes >= written.size();
    });
    if (!couldBe)
        return false;
    const std::optional<QJsonArray> decoded = decodeArray(QByteArray("[\"").append(written).append("\"]"));
    return decoded && isOneOf(decoded->at(0).toString().toUtf8());
}

QList<QByteArray> utf8(const QStringList& texts)
{
    QList<QByteArray> bytes;
    for (const QString& text : texts)
        bytes << text.toUtf8();
    return bytes;
}

QList<QByteArray> secretNames()
{
    QList<QByteArray> names;
    for (const QLatin1String name : kSecretNames)
        names << QByteArray(name.data(), name.size());
    return names;
}

/// The text with the same secrets emptied where they stand, or nothing if it holds none.
///
/// The text is JSON, and a quote outside a string opens one, so going from string to string passes every
/// member name and every text value. A string is a member name when a colon follows it.
std::optional<QByteArray> emptiedInPlace(const QByteArray& text, const QStringList& keys)
{
    const QList<QByteArray> names = secretNames();
    const QList<QByteArray> keyTexts = utf8(keys);
    QByteArray edited;
    qsizetype copied = 0;
    bool emptied = false;
    const auto empty = [&](qsizetype from, qsizetype to) {
        if (QByteArrayView(text).sliced(from, to - from) == kEmptyString)
            return;
        if (!emptied)
            edited.reserve(text.size());
        edited.append(QByteArrayView(text).sliced(copied, from - copied)).append(kEmptyString);
        copied = to;
        emptied = true;
    };
    for (qsizetype at = text.indexOf('"'); at >= 0; at = text.indexOf('"', at)) {
        const qsizetype end = endOfString(text, at);
        const QByteArrayView written =
            QByteArrayView(text).sliced(at + 1, std::max(end - at - 2, qsizetype(0)));
        const qsizetype next = skipBlanks(text, end);
        if (next < text.size() && text[next] == ':') {
            if (standsForOneOf(written, names)) {
                const qsizetype value = skipBlanks(text, next + 1);
                at = endOfValue(text, value);
                empty(value, at);
                continue;
            }
        } else if (standsForOneOf(written, keyTexts)) {
            empty(at, end);
        }
        at = end;
    }
    if (!emptied)
        return std::nullopt;
    return edited.append(QByteArrayView(text).sliced(copied));
}

} // namespace

Answer answerWithoutSecrets(const Answer& answer, const QString& userKey)
{
    QStringList keys;
    if (!userKey.isEmpty())
        keys << userKey;
    collectKeys(answer.data.value(kUserBlock), keys);

    Answer kept = answer;
    const bool emptiedData = emptySecrets(kept.data, keys);
    // A member that the data leaves out, being a name given twice, is still in the text.
    std::optional<QByteArray> edited = emptiedInPlace(answer.text, keys);
    if (!edited && !emptiedData)
        return answer;
    // The text is what goes to the disk and what later answers are compared with, so the edited text is
    // kept only when it reads as the data kept.
    kept.text = edited && decodeObject(*edited) == kept.data ? *std::move(edited) : encode(kept.data);
    return kept;
}

} // namespace kob
