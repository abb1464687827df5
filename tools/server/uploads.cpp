#include "server/uploads.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QUuid>

#include <algorithm>

namespace kob::server {

namespace {

/// The header key that tells which record of which installation a stored record came from.
const QString kReceipt = "Upload_receipt";
const QString kNoDate = "0000-00-00";

/// Ids travel as numbers or as text.
QString idText(const QJsonValue& id)
{
    return id.toVariant().toString();
}

QJsonObject headerOf(const QJsonValue& record)
{
    return record["testata"][0].toObject();
}

QJsonArray recordsOf(Store& store, List list)
{
    return store.list(list).value("records").toArray();
}

void setRecords(Store& store, List list, const QJsonArray& records)
{
    QJsonObject content = store.list(list);
    content["records"] = records;
    store.setList(list, content);
}

/// Runs `change` on each element of the list `key` of `record`.
void changeEach(QJsonObject& record, const QString& key, const std::function<void(QJsonObject&)>& change)
{
    QJsonArray elements = record.value(key).toArray();
    for (QJsonValueRef element : elements) {
        QJsonObject object = element.toObject();
        change(object);
        element = object;
    }
    record[key] = elements;
}

/// The highest `idKey` in the lists `listKey` of all records.
qint64 highestId(const QJsonArray& records, const QString& listKey, const QString& idKey)
{
    qint64 highest = 0;
    for (const QJsonValue record : records) {
        for (const QJsonValue element : record[listKey].toArray())
            highest = std::max(highest, idText(element[idKey]).toLongLong());
    }
    return highest;
}

/// Stores the photo sent as the part `partName` and gives its path; `otherwise` when none was sent.
QString keepPhoto(Store& store, const Upload& upload, const QString& partName, const QString& otherwise = "")
{
    const Part* photo = upload.request.part(partName);
    if (!photo)
        return otherwise;
    // The app caches a picture for good under this last segment, in the folder of its own photos.
    QString path = "/uploads/photo-" + QUuid::createUuid().toString(QUuid::Id128) + ".jpg";
    store.putFile(path, photo->bytes);
    return path;
}

/// A digest, since every user reads it and the device's id is none of their business.
QString receiptFor(const Upload& upload, const QString& localNumber)
{
    const QStringList origin{idText(upload.sender["App_unique_id"]), idText(upload.sender["Device_imei"]),
                             localNumber};
    return QCryptographicHash::hash(origin.join('\n').toUtf8(), QCryptographicHash::Sha256).toHex();
}

/// What tells a new inspection from a new meeting.
struct RecordKind {
    List list;
    const char* localNumberKey;
    const char* idKey;
    /// Turns the device's record into the server's, which has got the id `id`.
    void (*complete)(Store&, const Upload&, QJsonObject& record, const QString& id);
};

bool create(Store& store, const Upload& upload, const RecordKind& kind)
{
    const QString localNumber = idText(headerOf(upload.record).value(kind.localNumberKey));
    if (localNumber.isEmpty())
        return false;

    QJsonArray records = recordsOf(store, kind.list);
    const QString receipt = receiptFor(upload, localNumber);
    const auto isRepeated = [&](const QJsonValue& stored) {
        return headerOf(stored).value(kReceipt) == receipt;
    };
    if (std::any_of(records.cbegin(), records.cend(), isRepeated))
        return true;

    const QString id = QString::number(highestId(records, "testata", kind.idKey) + 1);
    const auto renumber = [&](QJsonObject& element) {
        element.remove(kind.localNumberKey);
        element[kind.idKey] = id;
    };
    QJsonObject record = upload.record;
    changeEach(record, "testata", renumber);
    changeEach(record, "testata", [&](QJsonObject& header) { header[kReceipt] = receipt; });
    changeEach(record, "righe", renumber);
    kind.complete(store, upload, record, id);

    records.prepend(record);
    setRecords(store, kind.list, records);
    return true;
}

QString siteName(Store& store, const QJsonValue& siteId)
{
    for (const QJsonValue site : store.list(List::Sites).value("cantieri").toArray()) {
        if (site["Cantiere_id"] == siteId)
            return site["Cantiere_nome"].toString();
    }
    return "";
}

void takeAnswerPhoto(Store& store, const Upload& upload, QJsonObject& answer)
{
    answer["Checklist_r_foto"] = keepPhoto(store, upload, "fotoriga" + idText(answer.value("Checklist_v_id")),
                                           answer.value("Checklist_r_foto").toString(""));
}

/// Gives the server's `action` the values that a user can edit, and the photo, of the one `sent`.
void takeActionValues(Store& store, const Upload& upload, const QJsonObject& sent, QJsonObject& action)
{
    for (const char* key :
         {"Checklist_a_azione", "Checklist_a_referente_iniziali", "Checklist_a_stato", "Referente_id"})
        action.insert(key, sent[key]);
    const QString dueDate = sent["Checklist_a_data_compilazione"].toString();
    action["Checklist_a_data_compilazione"] = dueDate.isEmpty() ? kNoDate : dueDate;
    action["Checklist_a_foto"] = keepPhoto(store, upload, "fotoaction" + idText(sent["Checklist_a_app_id"]),
                                           action.value("Checklist_a_foto").toString(""));
}

void completeInspection(Store& store, const Upload& upload, QJsonObject& record, const QString& id)
{
    changeEach(record, "testata", [&](QJsonObject& header) {
        header["Checklist_cantiere"] = siteName(store, header.value("Cantiere_id"));
    });
    changeEach(record, "righe", [&](QJsonObject& answer) {
        answer.remove("Checklist_app_foto");
        takeAnswerPhoto(store, upload, answer);
    });
    qint64 actionId = highestId(recordsOf(store, List::Inspections), "azioni", "Checklist_a_id");
    changeEach(record, "azioni", [&](QJsonObject& action) {
        const QJsonObject sent = action;
        for (const char* deviceKey : {"Checklist_app_id", "Checklist_a_app_id", "Checklist_app_foto"})
            action.remove(deviceKey);
        action["Checklist_id"] = id;
        action["Checklist_a_id"] = QString::number(++actionId);
        takeActionValues(store, upload, sent, action);
    });
}

void completeMeeting(Store& store, const Upload& upload, QJsonObject& record, const QString&)
{
    changeEach(record, "testata",
               [&](QJsonObject& header) { header["Appello_foto"] = keepPhoto(store, upload, "foto"); });
}

/// Applies those edits of the upload that concern this stored inspection.
void applyEdits(Store& store, const Upload& upload, QJsonObject& inspection)
{
    changeEach(inspection, "azioni", [&](QJsonObject& action) {
        for (const QJsonValue sent : upload.record["azioni"].toArray()) {
            if (idText(sent["Checklist_a_id"]) == idText(action.value("Checklist_a_id")))
                takeActionValues(store, upload, sent.toObject(), action);
        }
    });
    const QString id = idText(headerOf(inspection).value("Checklist_id"));
    changeEach(inspection, "righe", [&](QJsonObject& answer) {
        for (const QJsonValue sent : upload.record["righe"].toArray()) {
            if (idText(sent["Checklist_id"]) == id &&
                idText(sent["Checklist_v_id"]) == idText(answer.value("Checklist_v_id")))
                takeAnswerPhoto(store, upload, answer);
        }
    });
}

} // namespace

bool createInspection(Store& store, const Upload& upload)
{
    return create(store, upload, {List::Inspections, "Checklist_app_id", "Checklist_id", completeInspection});
}

bool updateInspection(Store& store, const Upload& upload)
{
    if (!upload.record["azioni"].isArray() || !upload.record["righe"].isArray())
        return false;
    // An edit of something that is gone is accepted too: refused, it would be sent again for ever.
    QJsonObject inspections = store.list(List::Inspections);
    changeEach(inspections, "records",
               [&](QJsonObject& inspection) { applyEdits(store, upload, inspection); });
    store.setList(List::Inspections, inspections);
    return true;
}

bool createMeeting(Store& store, const Upload& upload)
{
    return create(store, upload, {List::Meetings, "Appello_app_id", "Appello_id", completeMeeting});
}

} // namespace kob::server
