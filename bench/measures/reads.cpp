// The server's answers landing: what the app's thread spends on them, and the frames that they fall into.

#include "measures/large_data.h"
#include "measures/measures.h"
#include "phone/phone.h"
#include "state/json.h"
#include "sync/read_routes.h"

#include <QJsonDocument>

namespace kob::bench {
namespace {

using server::List;

// Parses the text and drops the result, so that a baseline pays for decoding alone. Text that does
// not parse gives a null document, whose isObject is false, so the check catches broken JSON as
// well as an array.
void decode(const QByteArray& json)
{
    require(QJsonDocument::fromJson(json).isObject(), "the baseline decodes an object");
}

/// Changes one value of a record in a server's list, as an edit elsewhere would.
template <class Change>
void changeFirst(server::StandInServer& server, List which, const char* key, Change change)
{
    // Qt's JSON types are values, so this is a copy. The change has to go back step by step,
    // record into array, array into list and list to the server, or it is lost. The array needs a
    // first record, because index 0 of an empty one is out of range.
    QJsonObject list = server.list(which);
    QJsonArray records = list.value(key).toArray();
    records[0] = change(records[0].toObject());
    list[key] = records;
    server.setList(which, list);
}

// The place goes under Checklist_pk, and measureRead then looks for the same text on the page and
// in the cache.
void renameFirstInspection(server::StandInServer& server, const QString& place)
{
    changeFirst(server, List::Inspections, "records",
                [&](const QJsonObject& record) { return withHeaderValue(record, "Checklist_pk", place); });
}

/// Renames the first shared file, and the first chapter of every book.
void changeDocuments(server::StandInServer& server, const QString& name)
{
    changeFirst(server, List::Files, "records", [&](QJsonObject file) {
        file["Fileshare_titolo"] = name;
        return file;
    });
    QJsonObject books = server.list(List::Books);
    QJsonArray all = books.value("libri").toArray();
    // A QJsonValueRef writes through to its array, so assigning the edited book to entry changes
    // all. Until then the book and its chapters are copies.
    for (QJsonValueRef entry : all) {
        QJsonObject book = entry.toObject();
        QJsonArray chapters = book.value("Capitoli").toArray();
        if (chapters.isEmpty())
            continue;
        QJsonObject chapter = chapters[0].toObject();
        chapter["Capitolo_titolo"] = name;
        chapters[0] = chapter;
        book["Capitoli"] = chapters;
        entry = book;
    }
    books["libri"] = all;
    server.setList(List::Books, books);
}

/// Whether a cache file holds the text as a JSON string.
bool cacheHolds(Phone& phone, const char* cache, const QString& text)
{
    // The quotes keep a short name from matching a longer one: "Quay 2" is not found in "Quay 20".
    // A text that JSON escapes, such as one with a backslash, would not match.
    return phone.context().documents.read(FileName::own(cache)).value().contains('"' + text.toUtf8() + '"');
}

} // namespace

Results measureRead(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());
    phone.open("INSPECTION");
    const DocumentsFolder& documents = phone.context().documents;

    Samples app, baseline;
    QByteArray answer;
    for ([[maybe_unused]] const auto round : state) {
        // Each round has a place of its own, Pier 0, then Pier 1, so that an earlier round's
        // answer cannot pass the check below.
        const QString place = QString("Pier %1").arg(app.size());
        renameFirstInspection(rig.server(), place);
        const double asking = timed([&] { phone.sync().aggiornaDatiWalkabout(); });
        const double answered = asking + phone.finishTransfers();
        // The figure adds up the call, the transfers and the writing. Drawing comes after it is
        // noted, and so stays out of it.
        noteRound(state, app, answered + phone.finishWriting());
        phone.draw();

        // Read back from the app's own cache, so that the baseline decodes and writes the very
        // bytes that the app kept.
        answer = documents.read(FileName::own(kInspectionsRoute.cache)).value();
        require(phone.find(place).object && answer.contains('"' + place.toUtf8() + '"'),
                "the new answer is shown and kept");
        baseline.push_back(timed([&] {
            decode(answer);
            require(documents.write(FileName::own("bare.json"), answer), "the baseline is written");
        }));
    }
    return {.figures = {
                {.work = QString("a read of 2,000 inspections, %1 MB").arg(answer.size() / 1e6, 0, 'f', 1),
                 .value = median(app),
                 .baselineWork = "decoding and writing it",
                 .baseline = median(baseline),
                 .target = {{Target::Kind::TimesBaseline, 3}}}}};
}

Results measureReadDuringFling(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());
    phone.open("INSPECTION");

    // Every other answer is the same as the one before, as most are of a read every 70 s.
    Samples frames, longest;
    // The direction is set once, before the first round, so a round's flings carry on from where
    // the last round left it.
    for (auto towards = Phone::Towards::End; [[maybe_unused]] const auto round : state) {
        const bool changed = longest.size() % 2 == 0;
        const QString place = QString("Quay %1").arg(longest.size());
        if (changed)
            renameFirstInspection(rig.server(), place);
        phone.record();
        phone.inNextFrame([&] { phone.sync().aggiornaDatiWalkabout(); });
        // The user flings on until the answer is in and decoded, so that it lands among a fling's frames.
        do {
            // One fling runs even if the answer is already in, so the round has frames to take the
            // longest of. Turning round after each fling keeps the list from being pushed against
            // one end during a long wait.
            phone.fling(towards);
            towards = towards == Phone::Towards::End ? Phone::Towards::Start : Phone::Towards::End;
        } while (phone.isBusy());
        phone.settle();
        const Samples flung = phone.recorded();
        keep(frames, flung);
        noteRound(state, longest, std::ranges::max(flung));
        // A round without a change sent no new place, so there is none to look for.
        require(!changed || cacheHolds(phone, kInspectionsRoute.cache, place), "the new answer is kept");
    }
    return {.frames = {{"a read of 2,000 inspections landing during a fling", frames}}};
}

Results measureDocumentReads(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());

    Samples frames, longest;
    for ([[maybe_unused]] const auto round : state) {
        const bool changed = longest.size() % 2 == 0;
        const QString name = QString("Revision %1").arg(longest.size());
        if (changed)
            changeDocuments(rig.server(), name);
        phone.record();
        // The three reads are asked for together in one frame, so that their answers compete for
        // the same stretch of frames. No page has been opened, so they land on the first one.
        phone.inNextFrame([&] {
            phone.sync().aggiornaDatiFile();
            phone.sync().aggiornaDatiLibri();
            phone.sync().aggiornaDatiLibri2();
        });
        phone.settle();
        const Samples landed = phone.recorded();
        keep(frames, landed);
        noteRound(state, longest, std::ranges::max(landed));
        require(!changed || cacheHolds(phone, kFileShareRoute.cache, name), "the new file list is kept");
    }
    return {.frames = {{"the file-share and book reads landing on the home page", frames}}};
}

} // namespace kob::bench
