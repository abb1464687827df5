/*
 * Flattens what the server holds and what the device's database holds into the same kind of map,
 * so that the two can be compared entry by entry. factsOnServer and factsOnDevice each set up a
 * Keeper for what differs between the sides, then walk their records through the shared note
 * functions. These write into the one map they are given, so a later value under the same subject
 * replaces an earlier one.
 */
#include "endurance/recorded_facts.h"

#include "platform/files.h"
#include "state/json.h"
#include "state/local_records.h"
#include "support/values.h"

#include <QCryptographicHash>

namespace kob::test {
namespace {

/// Where records are kept, on the device or on the server.
struct Keeper {
    // Only the photo of an answer goes by a different key on each side; a meeting's photo has the
    // same key on both.
    const char* answerPhotoKey;
    std::function<std::optional<QByteArray>(const QString&)> file;

    [[nodiscard]] QString photo(const QJsonValue& name) const
    {
        // The file is looked up only under a name that is not empty. A name whose file yields
        // nothing ends as the same empty string as no name.
        return textOf(name).isEmpty() ? QString() : fingerprint(file(textOf(name)));
    }
};

// An action goes by its id alone, without a place, so one that turns up in several sources still
// makes one fact.
void noteActions(Facts& facts, const QJsonValue& actions)
{
    for (const QJsonObject& action : viewsOf(actions))
        facts[subject::action(textOf(action["Checklist_a_id"]))] = textOf(action["Checklist_a_azione"]);
}

void noteRecord(Facts& facts, const QString& place, bool handedIn)
{
    // Has to come before the next assignment, which creates the very key it looks for. Only places
    // that start with '#' must be unique; records at another place may share it, and the last one
    // noted wins.
    EXPECT_FALSE(place.startsWith('#') && facts.contains(subject::begun(place)))
        << place.toStdString() << " is there twice";
    facts[subject::begun(place)] = kYes;
    facts[subject::handedIn(place)] = handedIn ? kYes : "";
}

void noteInspection(Facts& facts, const QJsonObject& record, const Keeper& keeper, bool handedIn)
{
    const QString place = textOf(firstOf(record["testata"]).value("Checklist_pk"));
    noteRecord(facts, place, handedIn);
    for (const QJsonObject& answer : viewsOf(record["righe"])) {
        const QString question = textOf(answer["Checklist_v_id"]);
        facts[subject::answer(place, question)] = textOf(answer["Checklist_r_risultato"]);
        facts[subject::photo(place, question)] = keeper.photo(answer[keeper.answerPhotoKey]);
    }
    noteActions(facts, record["azioni"]);
}

void noteMeeting(Facts& facts, const QJsonObject& record, const Keeper& keeper, bool handedIn)
{
    const QJsonObject header = firstOf(record["testata"]);
    const QString place = textOf(header["Appello_luogo"]);
    noteRecord(facts, place, handedIn);
    facts[subject::photo(place)] = keeper.photo(header["Appello_foto"]);
    // The count is written as strokes: three rows give "III", and none gives "".
    facts[subject::attendees(place)] = QString("I").repeated(record["righe"].toArray().size());
}

} // namespace

// An empty file still has a hash of 32 digits, so it differs from no file at all.
QString fingerprint(const std::optional<QByteArray>& bytes)
{
    return bytes ? QCryptographicHash::hash(*bytes, QCryptographicHash::Md5).toHex() : QString();
}

Facts factsOnServer(const server::StandInServer& server)
{
    const Keeper keeper{"Checklist_r_foto", [&](const QString& path) { return server.file(path); }};
    Facts facts;
    // Whatever the server lists has arrived there, hence the fixed true.
    for (const QJsonObject& record : viewsOf(server.list(server::List::Inspections).value("records")))
        noteInspection(facts, record, keeper, true);
    for (const QJsonObject& record : viewsOf(server.list(server::List::Meetings).value("records")))
        noteMeeting(facts, record, keeper, true);
    return facts;
}

Facts factsOnDevice(Connection& db, const QString& documentsFolder)
{
    const Keeper keeper{"Checklist_app_foto",
                        [&](const QString& name) { return readFile(documentsFolder + '/' + name); }};
    Facts facts;
    // On the device a record counts as handed in as soon as its id is in the queue, sent or not.
    for (const Connection::Row& row : db.rows("SELECT id, dati FROM walkabout"))
        noteInspection(facts, json(row[1].toByteArray()), keeper,
                       kInspectionQueue.contains(db, row[0].toString()));
    for (const Connection::Row& row : db.rows("SELECT id, dati FROM attendance_0"))
        noteMeeting(facts, json(row[1].toByteArray()), keeper, kMeetingQueue.contains(db, row[0].toString()));
    // Comes last, so the text in this table prevails over that of the same action in a record. A
    // row that does not decode adds nothing.
    for (const Connection::Row& row : db.rows("SELECT dati FROM walkabout1"))
        noteActions(facts, decodeArray(row[0].toByteArray()).value_or(QJsonArray()));
    return facts;
}

} // namespace kob::test
