#pragma once

#include "inspections/inspection.h"

namespace kob {

/// What a user has changed on the device in one completed inspection. The server's record stays as it
/// came; the changes are kept beside it until they have been sent.
struct InspectionEdits {
    /// Each edited action at its position in the record, and null for the others before it.
    QJsonArray actions;
    /// The answers that got a new photo, by question id.
    QJsonObject answerPhotos;

    [[nodiscard]] bool isEmpty() const { return actions.isEmpty() && answerPhotos.isEmpty(); }
    /// The record as the user sees it.
    [[nodiscard]] Inspection laidOver(Inspection record) const;

    void saveAction(qsizetype position, const InspectionAction& shown, const ActionValues& values,
                    const QJsonValue& userId);
    /// An empty name leaves the answer's photo as it is.
    void saveAnswerPhoto(const InspectionAnswer& shown, const FileName& photo);
};

} // namespace kob
