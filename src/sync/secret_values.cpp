#include "sync/secret_values.h"

#include "platform/secret_names.h"
#include "state/json.h"

#include <QRegularExpression>

#include <algorithm>

namespace kob {
namespace {

constexpr auto kUserBlock = "autenticazione";

/// The longest key whose forms are looked for; a longer one only as it stands. Its pattern takes some 60
/// bytes a character, and a pattern is bounded at 64 kB.
constexpr qsizetype kLongestKeyForms = 512;

/// Where a text stands: as the data holds it, or as the answer's JSON writes it between quotes.
enum class Writing { Decoded, InJson };

/// A hex digit as either case of it.
QString eitherCase(char digit)
{
    const QChar c = QChar::fromLatin1(digit);
    return c.isLetter() ? QString("[%1%2]").arg(c.toUpper(), c.toLower()) : QString(c);
}

QString hexOf(uint number, int digits)
{
    QString pattern;
    for (const char digit : QByteArray::number(number, 16).rightJustified(digits, '0'))
        pattern += eitherCase(digit);
    return pattern;
}

/// The ways in which a URL, a form or JSON may write one character: as itself, percent-encoded once or twice
/// with either case of hex, a blank as "+", and in JSON escaped.
QStringList formsOf(char32_t character, Writing writing)
{
    const QString itself = QString::fromUcs4(&character, 1);
    QString once;
    QString twice;
    for (const char byte : itself.toUtf8()) {
        once += '%' + hexOf(static_cast<uchar>(byte), 2);
        twice += "%25" + hexOf(static_cast<uchar>(byte), 2);
    }
    QStringList forms{once, twice};
    if (character == ' ')
        forms << R"(\+)"
              << "%2[Bb]";
    if (writing == Writing::Decoded) {
        forms << QRegularExpression::escape(itself);
        return forms;
    }
    if (character == '"' || character == '\\')
        forms << QRegularExpression::escape(QString('\\') + itself);
    else
        forms << QRegularExpression::escape(itself);
    if (character == '/')
        forms << R"(\\/)";
    // Any character may be written as the UTF-16 units that stand for it.
    QString units;
    for (const QChar unit : itself)
        units += R"(\\u)" + hexOf(unit.unicode(), 4);
    forms << units;
    return forms;
}

/// Matches any of the keys in any of the forms in which a text may write them, one character at a time.
/// Nothing for a key so long that its pattern would pass the regular expressions' bound; no real key is.
std::optional<QRegularExpression> keyForms(const QStringList& keys, Writing writing)
{
    if (std::ranges::any_of(keys, [](const QString& key) { return key.size() > kLongestKeyForms; }))
        return std::nullopt;
    QStringList alternatives;
    for (const QString& key : keys) {
        QString pattern;
        for (const uint character : key.toUcs4())
            pattern += "(?:" + formsOf(character, writing).join('|') + ')';
        alternatives << pattern;
    }
    QRegularExpression forms(alternatives.join('|'));
    forms.optimize();
    if (!forms.isValid())
        return std::nullopt;
    return forms;
}

/// What a text holds of the keys, cut out of it.
struct KeyHunt {
    explicit KeyHunt(const QStringList& keys)
        : keys(keys), decoded(keyForms(keys, Writing::Decoded)), inJson(keyForms(keys, Writing::InJson))
    {}

    /// Whether the text held any.
    bool cut(QString& text) const
    {
        if (keys.isEmpty())
            return false;
        // A text that is not UTF-16, such as a lone surrogate of a JSON escape, matches no pattern.
        if (keys.contains(text)) {
            text.clear();
            return true;
        }
        // Most texts hold neither a percent nor a plus, and then only the key as it stands: a quicker look.
        if (!text.contains('%') && !text.contains('+')) {
            const qsizetype before = text.size();
            for (const QString& key : keys)
                text.remove(key);
            return text.size() != before;
        }
        return removeFrom(text, decoded);
    }

    /// Whether the text held any in the forms. A key too long for a pattern goes only as it stands.
    bool removeFrom(QString& text, const std::optional<QRegularExpression>& forms) const
    {
        const qsizetype before = text.size();
        if (forms)
            text.remove(*forms);
        else
            for (const QString& key : keys)
                text.remove(key);
        return text.size() != before;
    }

    QStringList keys;
    std::optional<QRegularExpression> decoded;
    std::optional<QRegularExpression> inJson;
};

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

bool emptySecrets(QJsonValue& value, const KeyHunt& keys);

/// Empties the secrets in the members, and says whether there were any. A member is written only when it
/// changes, since the first write copies the whole object.
bool emptySecrets(QJsonObject& object, const KeyHunt& keys)
{
    std::vector<std::pair<QString, QJsonValue>> emptied;
    QStringList renamed;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        QString name = member.key();
        if (keys.cut(name))
            renamed << member.key();
        if (isSecretName(member.key())) {
            if (member.value() != QJsonValue("") || name != member.key())
                emptied.emplace_back(name, "");
        } else if (QJsonValue value = member.value(); emptySecrets(value, keys) || name != member.key())
            emptied.emplace_back(name, std::move(value));
    }
    for (const QString& name : renamed)
        object.remove(name);
    for (const auto& [name, value] : emptied)
        object.insert(name, value);
    return !emptied.empty();
}

bool emptySecrets(QJsonArray& array, const KeyHunt& keys)
{
    bool emptied = false;
    for (qsizetype i = 0; i < array.size(); ++i)
        if (QJsonValue element = array.at(i); emptySecrets(element, keys)) {
            array.replace(i, element);
            emptied = true;
        }
    return emptied;
}

bool emptySecrets(QJsonValue& value, const KeyHunt& keys)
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
    QString text = value.toString();
    if (!value.isString() || !keys.cut(text))
        return false;
    value = text;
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

QList<QByteArray> secretNames()
{
    QList<QByteArray> names;
    for (const QLatin1String name : kSecretNames)
        names << QByteArray(name.data(), name.size());
    return names;
}

/// The text with the members named as secrets emptied where they stand, or nothing if it holds none.
///
/// The text is JSON, and a quote outside a string opens one, so going from string to string passes every
/// member name. A string is a member name when a colon follows it.
std::optional<QByteArray> emptiedInPlace(const QByteArray& text)
{
    const QList<QByteArray> names = secretNames();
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
        if (next < text.size() && text[next] == ':' && standsForOneOf(written, names)) {
            const qsizetype value = skipBlanks(text, next + 1);
            at = endOfValue(text, value);
            empty(value, at);
            continue;
        }
        at = end;
    }
    if (!emptied)
        return std::nullopt;
    return edited.append(QByteArrayView(text).sliced(copied));
}

/// The text with the keys cut out wherever they stand, or nothing if it holds none. Only a text in UTF-8 can
/// be edited without a change to its other bytes.
std::optional<QByteArray> cutInPlace(const QByteArray& text, const KeyHunt& hunt)
{
    if (hunt.keys.isEmpty() || !text.isValidUtf8())
        return std::nullopt;
    QString edited = QString::fromUtf8(text);
    if (!hunt.removeFrom(edited, hunt.inJson))
        return std::nullopt;
    return edited.toUtf8();
}

} // namespace

bool isHuntedKey(const QString& key)
{
    return key.size() >= kShortestHuntedKey;
}

Answer answerWithoutSecrets(const Answer& answer, const QString& userKey)
{
    QStringList keys;
    if (!userKey.isEmpty())
        keys << userKey;
    collectKeys(answer.data.value(kUserBlock), keys);
    keys.removeIf([](const QString& key) { return !isHuntedKey(key); });
    keys.removeDuplicates();
    const KeyHunt hunt(keys);

    Answer kept = answer;
    const bool emptiedData = emptySecrets(kept.data, hunt);
    // A member that the data leaves out, being a name given twice, is still in the text.
    std::optional<QByteArray> named = emptiedInPlace(answer.text);
    std::optional<QByteArray> edited = cutInPlace(named.value_or(answer.text), hunt);
    if (!edited)
        edited = std::move(named);
    if (!edited && !emptiedData)
        return answer;
    // The text is what goes to the disk and what later answers are compared with, so the edited text is
    // kept only when it reads as the data kept.
    kept.text = edited && decodeObject(*edited) == kept.data ? *std::move(edited) : encode(kept.data);
    return kept;
}

} // namespace kob
