#include "state/leftovers.h"

#include "state/json.h"

#include <QJsonDocument>
#include <QSet>

namespace kob {
namespace {

/// Every table whose records may name a photo: new inspections, edits of completed ones, new meetings.
constexpr const char* kRecordTables[] = {"walkabout", "walkabout1", "walkabout2", "attendance_0"};

/// Every text in a value, at any depth. A record names its photos in several places, and a text that is
/// not a file name costs nothing here.
void collectTexts(const QJsonValue& value, QSet<QString>& texts)
{
    if (value.isString())
        texts << value.toString();
    else if (value.isArray())
        for (const QJsonValue element : value.toArray())
            collectTexts(element, texts);
    else if (value.isObject())
        for (const QJsonValue element : value.toObject())
            collectTexts(element, texts);
}

/// Nothing if a record cannot be read: once its damage is undone, it will want its photos.
std::optional<QSet<QString>> namedByRecords(const LocalDatabase& database)
{
    Connection db = database.open();
    QSet<QString> named;
    for (const char* table : kRecordTables)
        for (const Connection::Row& row : db.rows(QString("SELECT dati FROM %1").arg(table))) {
            const QJsonDocument record = QJsonDocument::fromJson(row[0].toByteArray());
            if (record.isNull())
                return std::nullopt;
            collectTexts(record.isArray() ? QJsonValue(record.array()) : QJsonValue(record.object()), named);
        }
    return db.failed() ? std::nullopt : std::optional(std::move(named));
}

} // namespace

void removeLeftovers(const DocumentsFolder& documents, const LocalDatabase& database)
{
    const std::optional<QSet<QString>> named = namedByRecords(database);
    for (const FileName& file : documents.files())
        if (isPayloadFile(file) || (named && isDevicePhoto(file) && !named->contains(file.text())))
            documents.remove(file);
}

} // namespace kob
