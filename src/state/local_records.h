#pragma once

#include "platform/sqlite.h"

#include <QJsonObject>

namespace kob {

/// A table of ids that wait to be sent. Ids are compared as text, whichever type they were stored with.
struct QueueTable {
    const char* name;

    /// In the order in which they were queued, each once.
    [[nodiscard]] QStringList ids(Connection& db) const;
    [[nodiscard]] bool contains(Connection& db, const QString& id) const;
    /// Stores `id` with its own type, unless it is queued already.
    void add(Connection& db, const QVariant& id) const;
    void remove(Connection& db, const QString& id) const;
};

/// A table of records made on the device, each under its local number, and the counter of those numbers.
struct RecordTable {
    const char* name;
    const char* counter;

    /// Newest first. A row that does not decode is skipped and stays in the table.
    [[nodiscard]] std::vector<QJsonObject> all(Connection& db) const;
    /// The record's JSON text; invalid if there is no such row.
    [[nodiscard]] QVariant text(Connection& db, const QString& number) const;
    /// Past the counter and past every stored record.
    [[nodiscard]] qint64 nextNumber(Connection& db) const;

    /// Stores a new record and moves the counter past it. Fails if the number is taken.
    void insert(Connection& db, qint64 number, const QJsonObject& record) const;
    /// Makes the counter at least `next`. A counter never goes back.
    void moveCounterTo(Connection& db, qint64 next) const;
    void rewrite(Connection& db, qint64 number, const QJsonObject& record) const;
    void remove(Connection& db, qint64 number) const;
};

constexpr RecordTable kLocalInspections{"walkabout", "walkabout_n"};
constexpr RecordTable kLocalMeetings{"attendance_0", "attendance_n"};

/// Holds local numbers, as integers.
constexpr QueueTable kInspectionQueue{"walkabout_to_upload"};
/// Holds the server's ids, as texts.
constexpr QueueTable kUpdateQueue{"walkabout_to_update"};
/// Holds local numbers, as texts.
constexpr QueueTable kMeetingQueue{"attendance_to_upload"};

} // namespace kob
