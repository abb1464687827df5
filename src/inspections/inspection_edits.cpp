/*
 * Keeps a user's changes to a completed inspection apart from the server's record and lays them
 * over a copy of it for display. The two save methods fill the containers that `laidOver` reads.
 * An action's edit is found again by its server id; the position only suggests where a new edit is
 * stored.
 */
#include "inspections/inspection_edits.h"

namespace kob {
namespace {

// A key that the edit lacks also disappears from the shown action, since inserting an undefined
// value takes it out. A cleared due date vanishes this way.
constexpr QLatin1String kEditedKeys[] = {key::kInitials, key::kActionTaken, key::kDueDate, key::kState,
                                         key::kDevicePhoto};

/// By id, since the server may have reordered the actions after the edit was made.
std::optional<qsizetype> findEdit(const QJsonArray& edits, const InspectionAction& action)
{
    for (qsizetype i = edits.size() - 1; i >= 0; --i)
        if (edits[i].isObject() && textOf(edits[i][key::kActionId]) == action.serverId())
            return i;
    return std::nullopt;
}

/// Makes room for a new edit: at `position`, or after it while that holds the edit of another action.
qsizetype freePlace(QJsonArray& edits, qsizetype position)
{
    // Past the end `at` gives an undefined value, which ends the search. With edits at 0 and 1,
    // position 0 becomes 2; with an empty list, position 2 is kept and three nulls are appended.
    while (edits.at(position).isObject())
        ++position;
    while (edits.size() <= position)
        edits << QJsonValue();
    return position;
}

} // namespace

Inspection InspectionEdits::laidOver(Inspection record) const
{
    for (auto entry = answerPhotos.begin(); entry != answerPhotos.end(); ++entry)
        record.setAnswerPhoto(entry.key(), InspectionAnswer(entry->toObject()).devicePhoto());

    qsizetype position = 0;
    // `actions()` returns a separate vector, so replacing actions in the record does not disturb
    // the loop.
    for (const InspectionAction& action : record.actions()) {
        if (const auto edit = findEdit(actions, action)) {
            QJsonObject edited = action.json();
            for (const QLatin1String name : kEditedKeys)
                edited.insert(name, actions[*edit][name]);
            record.replaceAction(position, edited);
        }
        ++position;
    }
    return record;
}

void InspectionEdits::saveAction(qsizetype position, const InspectionAction& shown,
                                 const ActionValues& values, const QJsonValue& userId)
{
    QJsonObject edit = shown.savedWith(values, userId);
    // Here the number carries the server's id, not the position plus one as in a local inspection.
    edit.insert(key::kActionNumber, shown.json()[key::kActionId]);
    const auto earlier = findEdit(actions, shown);
    const qsizetype place = earlier ? *earlier : freePlace(actions, position);
    actions.replace(place, edit);
}

void InspectionEdits::saveAnswerPhoto(const InspectionAnswer& shown, const FileName& photo)
{
    QJsonObject edit = shown.json();
    // Otherwise the photo that `shown` already names goes into the edit.
    if (!photo.isEmpty())
        edit.insert(key::kDevicePhoto, photo.text());
    answerPhotos.insert(shown.questionId(), edit);
}

} // namespace kob
