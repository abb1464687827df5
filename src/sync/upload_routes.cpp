#include "sync/upload_routes.h"

#include "state/inspection_update.h"
#include "state/json.h"

namespace kob {
namespace {

template <const RecordTable& table>
QVariant loadRecord(Connection& db, const QString& number)
{
    return table.text(db, number);
}

template <const RecordTable& table>
void eraseRecord(Connection& db, const QString& number)
{
    table.remove(db, number.toLongLong());
}

QVariant loadUpdate(Connection& db, const QString& id)
{
    const InspectionUpdate update = readInspectionUpdate(db, id);
    return encode(QJsonObject{{"azioni", update.azioni}, {"righe", update.righe}});
}

std::vector<Attachment> inspectionPhotos(const QJsonObject& record)
{
    std::vector<Attachment> photos;
    for (const QJsonObject& action : viewsOf(record["azioni"]))
        photos.push_back(
            {"fotoaction" + textOf(action["Checklist_a_app_id"]), action["Checklist_app_foto"].toString()});
    for (const QJsonObject& answer : viewsOf(record["righe"]))
        photos.push_back(
            {"fotoriga" + textOf(answer["Checklist_v_id"]), answer["Checklist_app_foto"].toString()});
    return photos;
}

std::vector<Attachment> meetingPhoto(const QJsonObject& record)
{
    return {{"foto", firstOf(record["testata"]).value("Appello_foto").toString()}};
}

} // namespace

const UploadRoute kNewInspectionRoute{.path = "/API/v1.4/inspection/create.php",
                                      .queue = kInspectionQueue,
                                      .payloadPrefix = "carica_walkabout_",
                                      .order = PartOrder::PayloadFirst,
                                      .load = loadRecord<kLocalInspections>,
                                      .photos = inspectionPhotos,
                                      .erase = eraseRecord<kLocalInspections>,
                                      .views = &RefreshLists::groups_walkabout};

const UploadRoute kInspectionUpdateRoute{.path = "/API/v1.4/inspection/update.php",
                                         .queue = kUpdateQueue,
                                         .payloadPrefix = "aggiorna_walkabout_",
                                         .order = PartOrder::PayloadFirst,
                                         .load = loadUpdate,
                                         .photos = inspectionPhotos,
                                         .erase = removeInspectionUpdate,
                                         .views = &RefreshLists::groups_walkabout};

const UploadRoute kNewMeetingRoute{.path = "/API/v1.4/meeting/create.php",
                                   .queue = kMeetingQueue,
                                   .payloadPrefix = "carica_attendance_",
                                   .order = PartOrder::PhotosFirst,
                                   .load = loadRecord<kLocalMeetings>,
                                   .photos = meetingPhoto,
                                   .erase = eraseRecord<kLocalMeetings>,
                                   .views = &RefreshLists::groups_attendance};

} // namespace kob
