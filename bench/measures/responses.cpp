// How long the app takes to respond: to a tap, to a key, to the server.

#include "measures/large_data.h"
#include "measures/measures.h"
#include "phone/phone.h"
#include "state/json.h"
#include "state/local_records.h"

#include <QJsonDocument>

#include <array>

namespace kob::bench {
namespace {

/// Found on every page at first, and in the end on few.
constexpr auto kSearchedPhrase = "scaffolding 12";
/// Sixteen short terms that are on no page, so that every one of them is sought through the whole book.
/// The two take turns, because typing what the field already holds changes nothing.
constexpr std::array kTermsFoundNowhere{"ja jb jc jd je jf jg jh ji jj jk jl jm jn jo jp",
                                        "aj bj cj dj ej fj gj hj ij jj kj lj mj nj oj pj"};

QVariant storedInspection(const Context& context)
{
    Connection db = context.database.open();
    return db.value(QString("SELECT dati FROM %1").arg(kLocalInspections.name));
}

/// A database of one table beside the app's, with the same settings, and kept open.
Connection bareDatabase(const Context& context)
{
    const FileName name = FileName::own("bare.db");
    require(context.documents.write(name, {}), "the bare database is made");
    Connection db(context.documents.path(name));
    db.run("CREATE TABLE records (id INTEGER PRIMARY KEY, dati)");
    return db;
}

void decode(const QByteArray& json)
{
    require(QJsonDocument::fromJson(json).isObject(), "the baseline decodes an object");
}

void renameFirstInspection(server::StandInServer& server, const QString& place)
{
    QJsonObject list = server.list(server::List::Inspections);
    QJsonArray records = list.value("records").toArray();
    records[0] = withHeaderValue(records[0].toObject(), "Checklist_pk", place);
    list["records"] = records;
    server.setList(server::List::Inspections, list);
}

/// The cards that lead from the home page to a page, and the one that opens it.
struct Way {
    QString page;
    QStringList taps;
};

/// From the tap to the first frame that shows a part of the new page.
double timeToOpen(Phone& phone, const QStringList& taps)
{
    for (const QString& name : taps)
        phone.open(name);
    // Opened once, the card is in view.
    phone.goBack();
    const QPointF card = phone.find(taps.last()).frame.center();
    const double time = timed([&] {
        phone.tap(card);
        phone.frame();
    });
    phone.comeToRest();
    for (qsizetype i = 0; i < taps.size(); ++i)
        phone.goBack();
    return time;
}

} // namespace

Figures measureAnswer(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());
    for (const char* name : {"INSPECTION", kLargeInspectionPlace, kFirstGroup})
        phone.open(name);
    Connection bare = bareDatabase(phone.context());

    // In turn: an answer that raises an action, one that drops it, and one that does neither.
    const QStringList buttons{"Not Conform", "N/A", "Conform"};
    Samples app, baseline;
    for ([[maybe_unused]] const auto round : state) {
        const QVariant before = storedInspection(phone.context());
        const QPointF button = phone.find(buttons[std::ssize(app) % buttons.size()]).frame.center();
        noteRound(state, app, timed([&] { phone.tap(button); }));
        phone.comeToRest();
        phone.draw();

        const QByteArray record = storedInspection(phone.context()).toByteArray();
        baseline.push_back(
            timed([&] { bare.run("INSERT OR REPLACE INTO records VALUES (1, ?)", {record}); }));
        require(record != before.toByteArray() && !bare.failed(), "the answer is stored");
    }
    return {{.work = "an answer on the 300-question sheet",
             .value = median(app),
             .baselineWork = "the SQLite write",
             .baseline = median(baseline),
             .target = {{Target::Kind::AboveBaseline, 8}}}};
}

Figures measureSearch(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());
    for (const char* name : {"DOCUMENTS", kLargeBook})
        phone.open(name);
    const double wholeHeight = phone.page().height();
    phone.open("icon_lente_white1.png");
    const QString file = phone.context().documents.path(bookFileName(kLargeBookId));

    const QString phrase = kSearchedPhrase;
    Samples app, nowhere, baseline, heights, emptyHeights;
    for ([[maybe_unused]] const auto round : state) {
        const QString typed = phrase.left(std::ssize(app) % phrase.size() + 1);
        noteRound(state, app, timed([&] { phone.type(typed); }));
        phone.frame();
        heights.push_back(phone.page().height());

        nowhere.push_back(timed([&] { phone.type(kTermsFoundNowhere.at(nowhere.size() % 2)); }));
        phone.frame();
        emptyHeights.push_back(phone.page().height());
        // So that the next letter of the phrase follows the one before, as typed.
        phone.type(typed);
        phone.frame();

        baseline.push_back(timed([&] { decode(readFile(file).value()); }));
    }
    require(std::ranges::min(heights) < wholeHeight, "the search narrows the contents");
    // Some of the phrase's first letters are found nowhere either.
    require(std::ranges::max(emptyHeights) <= std::ranges::min(heights),
            "the sixteen terms are found nowhere");
    const QString book = QString("the book of %1 MB").arg(QFile(file).size() / 1e6, 0, 'f', 1);
    return {{.work = "a search keystroke in " + book,
             .value = median(app),
             .baselineWork = "reading and decoding it",
             .baseline = median(baseline),
             .target = {{Target::Kind::TimesBaseline, 4}}},
            {.work = "a search of 16 terms found nowhere in " + book,
             .value = median(nowhere),
             .baselineWork = "reading and decoding it",
             .baseline = median(baseline),
             .target = {{Target::Kind::TimesBaseline, 4}}}};
}

Figures measureRead(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());
    phone.open("INSPECTION");
    const DocumentsFolder& documents = phone.context().documents;

    Samples app, baseline;
    QByteArray answer;
    for ([[maybe_unused]] const auto round : state) {
        const QString place = QString("Pier %1").arg(app.size());
        renameFirstInspection(rig.server(), place);
        const double asking = timed([&] { phone.sync().aggiornaDatiWalkabout(); });
        noteRound(state, app, asking + phone.finishTransfers());
        phone.draw();

        answer = documents.read(FileName::own(kInspectionsRoute.cache)).value();
        require(phone.find(place).object && answer.contains('"' + place.toUtf8() + '"'),
                "the new answer is shown and kept");
        baseline.push_back(timed([&] {
            decode(answer);
            require(documents.write(FileName::own("bare.json"), answer), "the baseline is written");
        }));
    }
    return {{.work = QString("a read of 2,000 inspections, %1 MB").arg(answer.size() / 1e6, 0, 'f', 1),
             .value = median(app),
             .baselineWork = "decoding and writing it",
             .baseline = median(baseline),
             .target = {{Target::Kind::TimesBaseline, 3}}}};
}

Figures measureOpening(benchmark::State& state, Rig& rig)
{
    const std::vector<Way> ways{
        {"the 500-file list", {"SHARED ORVANE EXPERIENCES", kLongCategory}},
        {"the 300-question sheet", {"INSPECTION", kLargeInspectionPlace}},
        {"the contents of 400 pages", {"DOCUMENTS", kLargeBook}},
        {"the action tracker over 2,000 inspections", {"ACTION TRACKER"}},
    };
    Phone phone(rig.newDevice());
    std::map<QString, Samples> times;
    Samples totals;
    for ([[maybe_unused]] const auto round : state) {
        double total = 0;
        for (const Way& way : ways)
            total += times[way.page].emplace_back(timeToOpen(phone, way.taps));
        noteRound(state, totals, total);
    }

    Figures figures;
    for (const Way& way : ways)
        figures.push_back({.work = "opening " + way.page, .value = median(times[way.page])});
    return figures;
}

} // namespace kob::bench
