#include "state/inspection_update.h"

#include "state/json.h"

namespace kob {

InspectionUpdate readInspectionUpdate(Connection& db, const QString& id)
{
    const QByteArray actions = db.value("SELECT dati FROM walkabout1 WHERE id = ?", {id}).toByteArray();
    const QByteArray answers = db.value("SELECT dati FROM walkabout2 WHERE id = ?", {id}).toByteArray();

    InspectionUpdate update;
    for (const QJsonValue action : decodeArray(actions).value_or(QJsonArray()))
        if (!action.isNull())
            update.azioni << action;
    for (const QJsonValue answer : decodeObject(answers).value_or(QJsonObject()))
        update.righe << answer;
    return update;
}

void removeInspectionUpdate(Connection& db, const QString& id)
{
    db.run("DELETE FROM walkabout1 WHERE id = ?", {id});
    db.run("DELETE FROM walkabout2 WHERE id = ?", {id});
}

void prepara_update(Connection& db, const QString& id)
{
    const InspectionUpdate update = readInspectionUpdate(db, id);
    db.run("INSERT INTO walkabout_to_update2 (dati, dati2, dati3) VALUES (?, ?, ?)",
           {id, encode(update.azioni), encode(update.righe)});
}

} // namespace kob
