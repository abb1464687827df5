#include "state/local_records.h"

#include "state/json.h"

namespace kob {

QStringList QueueTable::ids(Connection& db) const
{
    QStringList ids;
    for (const Connection::Row& row : db.rows(QString("SELECT dati FROM %1 ORDER BY id").arg(name)))
        ids << row[0].toString();
    ids.removeDuplicates();
    return ids;
}

bool QueueTable::contains(Connection& db, const QString& id) const
{
    return ids(db).contains(id);
}

void QueueTable::add(Connection& db, const QVariant& id) const
{
    if (!contains(db, id.toString()))
        db.run(QString("INSERT INTO %1 (dati) VALUES (?)").arg(name), {id});
}

void QueueTable::remove(Connection& db, const QString& id) const
{
    db.run(QString("DELETE FROM %1 WHERE CAST(dati AS TEXT) = ?").arg(name), {id});
}

std::vector<QJsonObject> RecordTable::all(Connection& db) const
{
    std::vector<QJsonObject> records;
    for (const Connection::Row& row : db.rows(QString("SELECT dati FROM %1 ORDER BY id DESC").arg(name)))
        if (auto record = decodeObject(row[0].toByteArray()))
            records.push_back(std::move(*record));
    return records;
}

QVariant RecordTable::text(Connection& db, const QString& number) const
{
    return db.value(QString("SELECT dati FROM %1 WHERE id = ?").arg(name), {number});
}

qint64 RecordTable::nextNumber(Connection& db) const
{
    // A counter that is lost or behind must not hand out a number that is taken.
    const qint64 counted = db.value(QString("SELECT max(n) FROM %1").arg(counter)).toLongLong();
    const qint64 pastStored = db.value(QString("SELECT max(id) FROM %1").arg(name)).toLongLong() + 1;
    return std::max(counted, pastStored);
}

void RecordTable::insert(Connection& db, qint64 number, const QJsonObject& record) const
{
    db.run(QString("INSERT INTO %1 VALUES (?, ?)").arg(name), {number, encode(record)});
    moveCounterTo(db, number + 1);
}

void RecordTable::moveCounterTo(Connection& db, qint64 next) const
{
    db.run(QString("INSERT OR IGNORE INTO %1 VALUES (1, 0)").arg(counter));
    // Only when it moves: a start on a database that it may only read writes nothing.
    db.run(QString("UPDATE %1 SET n = ? WHERE n IS NULL OR n < ?").arg(counter), {next, next});
}

void RecordTable::rewrite(Connection& db, qint64 number, const QJsonObject& record) const
{
    db.run(QString("INSERT OR REPLACE INTO %1 VALUES (?, ?)").arg(name), {number, encode(record)});
}

void RecordTable::remove(Connection& db, qint64 number) const
{
    db.run(QString("DELETE FROM %1 WHERE id = ?").arg(name), {number});
}

} // namespace kob
