#pragma once

#include "state/local_records.h"
#include "state/refresh_lists.h"

namespace kob {

/// A photo that goes with a record.
struct Attachment {
    QString partName;
    /// Its name in the documents folder, as the record gives it; empty where no photo was taken.
    QString fileName;
};

enum class PartOrder { PayloadFirst, PhotosFirst };

/// One kind of record that the device sends: where it waits, how it travels and who shows it.
struct UploadRoute {
    const char* path;
    QueueTable queue;
    /// With the id and ".json", the name of the payload file.
    const char* payloadPrefix;
    PartOrder order;
    /// The JSON text of the record; invalid if there is none. It means nothing once `db` has failed.
    QVariant (*load)(Connection& db, const QString& id);
    /// In the order in which they are sent.
    std::vector<Attachment> (*photos)(const QJsonObject& record);
    /// Deletes the record.
    void (*erase)(Connection& db, const QString& id);
    RefreshList RefreshLists::*views;
};

extern const UploadRoute kNewInspectionRoute;
extern const UploadRoute kInspectionUpdateRoute;
extern const UploadRoute kNewMeetingRoute;

} // namespace kob
