/*
 * Reads and writes the device's meetings. Reads open their own connection, while changes go
 * through the database's write() and end in announceIf, which refreshes the meeting lists if the
 * change succeeded. rewrite is the silent step that update and replacePhoto share, so that the
 * lists are told once, at the end.
 */
#include "meetings/meeting_store.h"

#include "state/json.h"
#include "state/local_records.h"
#include "state/strings.h"

namespace kob {
namespace {

QJsonObject storedForm(const Meeting& meeting)
{
    // Works on the encoded text to reach strings at any depth. JSON's own syntax has no
    // apostrophe, so "dell'area" changes while the structure stays; should the text not decode
    // again, the record is stored as it was.
    const QString text = QString::fromUtf8(encode(meeting.record()));
    return decodeObject(withCurlyApostrophes(text).toUtf8()).value_or(meeting.record());
}

} // namespace

std::vector<Meeting> MeetingStore::all() const
{
    Connection db = context_.database.open();
    std::vector<Meeting> meetings;
    for (const QJsonObject& record : kLocalMeetings.all(db))
        if (Meeting meeting(record); meeting.number() != 0)
            meetings.push_back(std::move(meeting));
    return meetings;
}

std::optional<qint64> MeetingStore::nextNumber() const
{
    Connection db = context_.database.open();
    const qint64 number = kLocalMeetings.nextNumber(db);
    // Checked after the query, which returns a plain number and leaves its failure on the
    // connection.
    return db.failed() ? std::nullopt : std::optional(number);
}

QSet<qint64> MeetingStore::queued() const
{
    Connection db = context_.database.open();
    QSet<qint64> numbers;
    for (const QString& id : kMeetingQueue.ids(db))
        numbers << id.toLongLong();
    return numbers;
}

bool MeetingStore::insert(const Meeting& meeting) const
{
    return announceIf(context_.database.write(
        [&](Connection& db) { kLocalMeetings.insert(db, meeting.number(), storedForm(meeting)); }));
}

bool MeetingStore::update(const Meeting& meeting) const
{
    return announceIf(rewrite(meeting));
}

bool MeetingStore::replacePhoto(Meeting& meeting, NewPhoto photo) const
{
    const DocumentsFolder& documents = context_.documents;
    Meeting changed = meeting;
    changed.setDevicePhoto(photo.name);

    if (!photo.saveWith(documents, meeting.devicePhoto(), [&] { return rewrite(changed); })) {
        photo.discard(documents);
        return false;
    }
    // The old file goes after the record names the new one. Under an equal name there is no
    // separate old file, and removing it would delete the new photo. `meeting` is assigned
    // afterwards, as its old photo name is needed here.
    if (meeting.devicePhoto() != photo.name)
        documents.remove(meeting.devicePhoto());
    meeting = changed;
    return announceIf(true);
}

bool MeetingStore::enqueue(const Meeting& meeting) const
{
    return announceIf(context_.database.write(
        [&](Connection& db) { kMeetingQueue.add(db, QString::number(meeting.number())); }));
}

bool MeetingStore::remove(const Meeting& meeting) const
{
    const bool removed =
        context_.database.write([&](Connection& db) { kLocalMeetings.remove(db, meeting.number()); });
    // Row first, photo second: if the write fails, the meeting that remains still has its picture.
    if (removed)
        context_.documents.remove(meeting.devicePhoto());
    return announceIf(removed);
}

bool MeetingStore::rewrite(const Meeting& meeting) const
{
    return context_.database.write(
        [&](Connection& db) { kLocalMeetings.rewrite(db, meeting.number(), storedForm(meeting)); });
}

bool MeetingStore::announceIf(bool changed) const
{
    if (changed)
        context_.views.groups_attendance.refresh();
    return changed;
}

} // namespace kob
