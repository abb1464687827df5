#pragma once

#include "platform/sqlite.h"

#include <QJsonArray>

namespace kob {

/// What a user has changed on the device in one completed inspection, as it goes to the server.
struct InspectionUpdate {
    /// The edited actions, in the order of their positions.
    QJsonArray azioni;
    /// The answers that got a new photo.
    QJsonArray righe;
};

/// The update of the inspection with this `Checklist_id`. A row that is missing or does not decode counts
/// as empty.
[[nodiscard]] InspectionUpdate readInspectionUpdate(Connection& db, const QString& id);

/// Deletes the changes made to that inspection. Their snapshots stay.
void removeInspectionUpdate(Connection& db, const QString& id);

/// Keeps a snapshot of that update in `walkabout_to_update2`, as a record of what was queued.
void prepara_update(Connection& db, const QString& id);

} // namespace kob
