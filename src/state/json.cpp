#include "state/json.h"

#include <QJsonDocument>

#include <cmath>

namespace kob {
namespace {

constexpr qsizetype kMostSmallDigits = 9;

/// The value of a text of a few decimal digits and nothing else, such as most levels and ids. Reading a
/// number in general takes many times longer, and lists of hundreds of records read several each.
std::optional<int> smallWholeNumberOf(const QString& text)
{
    if (text.isEmpty() || text.size() > kMostSmallDigits)
        return std::nullopt;
    int number = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

} // namespace

QString textOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return value.toString();
    const qint64 whole = value.toInteger();
    return whole != 0 ? QString::number(whole) : QString::number(value.toDouble(), 'g', 14);
}

std::optional<double> numberOf(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::optional(value.toDouble()) : std::nullopt;
    const QString text = value.toString();
    if (const std::optional<int> digits = smallWholeNumberOf(text))
        return *digits;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QJsonObject firstOf(const QJsonValue& list)
{
    return list[0].toObject();
}

QStringList textsOf(const QJsonValue& list)
{
    const QJsonArray elements = list.toArray();
    QStringList texts;
    for (const QJsonValue element : elements)
        texts << textOf(element);
    return texts;
}

std::optional<QJsonObject> decodeObject(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

std::optional<QJsonArray> decodeArray(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isArray() ? std::optional(document.array()) : std::nullopt;
}

QByteArray encode(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray encode(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace kob
