#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace kob {

// The server sends the same value now as a number and now as a text, and leaves keys out. These
// readers take either form and never fail.

/// A text as it is, a number in decimal, anything else as "".
[[nodiscard]] QString textOf(const QJsonValue& value);
/// A finite number, or a text that reads as one.
[[nodiscard]] std::optional<double> numberOf(const QJsonValue& value);
/// The first element of a list, as in `testata` and `autenticazione`; empty if that is no object.
[[nodiscard]] QJsonObject firstOf(const QJsonValue& list);
/// Every element of a list through `textOf`.
[[nodiscard]] QStringList textsOf(const QJsonValue& list);

/// The objects of a list, each wrapped in the typed view `View`. Other elements are skipped.
template <class View = QJsonObject>
[[nodiscard]] std::vector<View> viewsOf(const QJsonValue& list)
{
    const QJsonArray elements = list.toArray();
    std::vector<View> views;
    views.reserve(elements.size());
    for (const QJsonValue element : elements)
        if (element.isObject())
            views.emplace_back(element.toObject());
    return views;
}

/// Nothing unless the text is a JSON object.
[[nodiscard]] std::optional<QJsonObject> decodeObject(const QByteArray& text);
/// Nothing unless the text is a JSON list.
[[nodiscard]] std::optional<QJsonArray> decodeArray(const QByteArray& text);

[[nodiscard]] QByteArray encode(const QJsonObject& object);
[[nodiscard]] QByteArray encode(const QJsonArray& array);

} // namespace kob
