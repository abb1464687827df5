#include "state/json.h"

#include <QJsonDocument>

#include <cmath>

namespace kob {

QString textOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return value.toString();
    const qint64 whole = value.toInteger();
    return whole != 0 ? QString::number(whole) : QString::number(value.toDouble(), 'g', 14);
}

std::optional<double> numberOf(const QJsonValue& value)
{
    bool isNumber = value.isDouble();
    const double number = isNumber ? value.toDouble() : value.toString().toDouble(&isNumber);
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
