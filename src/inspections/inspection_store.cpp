/*
 * Reads and writes the device's inspections, their pending edits and the two upload queues. Each
 * method opens its own connection or runs one write transaction. The writing methods end in
 * `announceIf`, which refreshes the lists on the screen only after a successful write. Photo files
 * lie outside the transaction, so they are deleted only once the database has stopped naming them.
 */
#include "inspections/inspection_store.h"

#include "state/inspection_update.h"
#include "state/local_records.h"

#include <QSet>

namespace kob {
namespace {

// Gives nothing both when no text is found that decodes and when there is no such row; the caller
// cannot tell the two apart.
std::optional<Inspection> readLocal(Connection& db, const QString& number)
{
    const auto json = decodeObject(kLocalInspections.text(db, number).toByteArray());
    return json ? std::optional(Inspection(*json, Inspection::Kind::Local)) : std::nullopt;
}

QHash<QString, InspectionEdits> readEdits(Connection& db)
{
    // The two tables are joined here by their id: an inspection with rows in both gets one entry
    // with both parts filled. Empty or undecodable rows are skipped before the hash is touched,
    // because `edits[...]` would otherwise create an entry without edits.
    QHash<QString, InspectionEdits> edits;
    for (const Connection::Row& row : db.rows("SELECT id, dati FROM walkabout1"))
        if (const auto actions = decodeArray(row[1].toByteArray()); actions && !actions->isEmpty())
            edits[row[0].toString()].actions = *actions;
    for (const Connection::Row& row : db.rows("SELECT id, dati FROM walkabout2"))
        if (const auto photos = decodeObject(row[1].toByteArray()); photos && !photos->isEmpty())
            edits[row[0].toString()].answerPhotos = *photos;
    return edits;
}

} // namespace

std::optional<std::vector<Inspection>> InspectionStore::localInspections() const
{
    Connection db = database_.open();
    std::vector<Inspection> records;
    for (QJsonObject& json : kLocalInspections.all(db))
        records.emplace_back(std::move(json), Inspection::Kind::Local);
    // Tested after the rows have been read, so that an error midway does not pass for a shorter
    // list.
    return db.failed() ? std::nullopt : std::optional(std::move(records));
}

std::optional<Inspection> InspectionStore::localInspection(const QString& number) const
{
    Connection db = database_.open();
    return readLocal(db, number);
}

std::optional<Outbox> InspectionStore::outbox() const
{
    Connection db = database_.open();
    // All three reads share one connection, so the single `failed()` below covers them together.
    Outbox read{readEdits(db), kInspectionQueue.ids(db), kUpdateQueue.ids(db)};
    return db.failed() ? std::nullopt : std::optional(std::move(read));
}

std::optional<Inspection> InspectionStore::create(const InspectionDetails& details) const
{
    std::optional<Inspection> record;
    const bool stored = database_.write([&](Connection& db) {
        const qint64 number = kLocalInspections.nextNumber(db);
        // The record is built inside the transaction because it needs the number just obtained
        // there. If the write then fails, `record` may already be filled, which is why the return
        // depends on `stored`.
        kLocalInspections.insert(db, number, record.emplace(number, details).json());
    });
    return announceIf(stored) ? record : std::nullopt;
}

bool InspectionStore::rewrite(const Inspection& stored, const Inspection& changed) const
{
    if (!database_.write(
            [&](Connection& db) { kLocalInspections.rewrite(db, changed.number(), changed.json()); }))
        return false;

    QSet<QString> stillNamed;
    for (const FileName& photo : changed.devicePhotos())
        stillNamed << photo.text();
    // Only names that were in the old record and are missing from the new one lose their file. If
    // the old one names A and B and the new one B and C, A alone is deleted.
    for (const FileName& photo : stored.devicePhotos())
        if (!stillNamed.contains(photo.text()))
            documents_.remove(photo);
    return announceIf(true);
}

bool InspectionStore::remove(qint64 number) const
{
    std::optional<Inspection> record;
    const bool removed = database_.write([&](Connection& db) {
        // Read before the row goes, since the row is what tells which photos belong to it.
        record = readLocal(db, QString::number(number));
        kLocalInspections.remove(db, number);
    });
    if (removed && record)
        for (const FileName& photo : record->devicePhotos())
            documents_.remove(photo);
    return announceIf(removed);
}

bool InspectionStore::saveEdits(const QString& id, const InspectionEdits& edits) const
{
    return announceIf(database_.write([&](Connection& db) {
        // An empty part writes nothing, so a row already stored for it stays. A part that is
        // written replaces the whole earlier row, so `edits` must hold the earlier edits as well.
        if (!edits.actions.isEmpty())
            db.run("INSERT OR REPLACE INTO walkabout1 VALUES (?, ?)", {id, encode(edits.actions)});
        if (!edits.answerPhotos.isEmpty())
            db.run("INSERT OR REPLACE INTO walkabout2 VALUES (?, ?)", {id, encode(edits.answerPhotos)});
    }));
}

bool InspectionStore::queue(const Inspection& record) const
{
    return announceIf(database_.write([&](Connection& db) {
        if (record.isLocal()) {
            kInspectionQueue.add(db, record.number());
        } else {
            // The queue entry and the prepared update belong to one transaction, so neither is
            // stored without the other.
            kUpdateQueue.add(db, record.id());
            prepara_update(db, record.id());
        }
    }));
}

bool InspectionStore::announceIf(bool changed) const
{
    if (changed)
        views_.refresh();
    return changed;
}

} // namespace kob
