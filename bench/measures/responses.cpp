// How long the app takes to respond to a tap or a key.

#include "documents/book_search.h"
#include "measures/large_data.h"
#include "measures/measures.h"
#include "phone/phone.h"
#include "state/json.h"
#include "state/local_records.h"
#include "state/strings.h"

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

/// The texts of each page of a book, held in memory with their letters A to Z lowered: the least that a
/// search can start from.
class PageTexts {
public:
    explicit PageTexts(const Book& book)
    {
        for (const Chapter& chapter : book.chapters())
            for (const BookPage& page : chapter.pages()) {
                QByteArray texts;
                for (const BookRow& row : page.rows())
                    for (const QString& text : {row.title(), row.subtitle(), row.text1(), row.text2()})
                        texts += text.toUtf8() + '\n';
                pages_.push_back(texts.toLower());
            }
    }

    /// How many pages hold one of the terms.
    [[nodiscard]] qsizetype pagesHolding(const QStringList& terms) const
    {
        std::vector<QByteArray> folded;
        for (const QString& term : terms)
            folded.push_back(term.toUtf8().toLower());
        return std::ranges::count_if(pages_, [&](const QByteArray& page) {
            return std::ranges::any_of(folded, [&](const QByteArray& term) { return page.contains(term); });
        });
    }

private:
    std::vector<QByteArray> pages_;
};

qsizetype pagesFound(const Book& book, const QStringList& terms)
{
    qsizetype pages = 0;
    for (const auto& [chapter, numbers] : filtraLibro(book, terms))
        pages += std::ssize(numbers);
    return pages;
}

QString firstPageLink(const server::StandInServer& server)
{
    for (const Book& book : viewsOf<Book>(server.list(server::List::Books).value("libri")))
        if (book.id() == kLargeBookId)
            return "1. " + book.chapters().at(0).pages().at(0).title();
    throw std::runtime_error("the large book is missing");
}

/// The cards that lead from the home page to a page, and the one that opens it.
struct Way {
    QString page;
    QStringList taps;
};

struct Opening {
    Samples frames;
    Samples back;
};

/// From the tap until the page has come to rest, and back.
Opening open(Phone& phone, const QStringList& taps)
{
    for (const QString& name : taps)
        phone.open(name);
    // Opened once, the card is in view.
    phone.goBack();
    const QPointF card = phone.find(taps.last()).frame.center();
    Opening opening;
    phone.record();
    phone.tap(card);
    phone.settle();
    opening.frames = phone.recorded();
    phone.record();
    phone.pressBack();
    phone.settle();
    opening.back = phone.recorded();
    for (qsizetype i = 1; i < taps.size(); ++i)
        phone.goBack();
    return opening;
}

} // namespace

Results measureAnswer(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());
    for (const char* name : {"INSPECTION", kLargeInspectionPlace, kFirstGroup})
        phone.open(name);
    Connection bare = bareDatabase(phone.context());

    // In turn: an answer that raises an action, one that drops it, and one that does neither.
    const QStringList buttons{"Not Conform", "N/A", "Conform"};
    Samples app, baseline, frames;
    for ([[maybe_unused]] const auto round : state) {
        const QVariant before = storedInspection(phone.context());
        const QPointF button = phone.find(buttons[std::ssize(app) % buttons.size()]).frame.center();
        phone.record();
        noteRound(state, app, timed([&] { phone.tap(button); }));
        phone.settle();
        keep(frames, phone.recorded());

        const QByteArray record = storedInspection(phone.context()).toByteArray();
        baseline.push_back(
            timed([&] { bare.run("INSERT OR REPLACE INTO records VALUES (1, ?)", {record}); }));
        require(record != before.toByteArray() && !bare.failed(), "the answer is stored");
    }
    return {.figures = {{.work = "an answer on the 300-question sheet",
                         .value = median(app),
                         .baselineWork = "the SQLite write",
                         .baseline = median(baseline),
                         .target = {{Target::Kind::AboveBaseline, 8}}}},
            .frames = {{"answering on the 300-question sheet", frames}}};
}

Results measureSearch(benchmark::State& state, Rig& rig)
{
    Phone phone(rig.newDevice());
    for (const char* name : {"DOCUMENTS", kLargeBook})
        phone.open(name);
    // The contents make their chapters as they come into view.
    phone.flingToEnd();
    const double wholeHeight = phone.page().height();
    while (phone.page().top() < 0)
        phone.fling(Phone::Towards::Start);
    phone.open("icon_lente_white1.png");
    const Book book = readBook(phone.context().stores, kLargeBookId);
    const PageTexts inMemory(book);

    const QString phrase = kSearchedPhrase;
    Samples app, nowhere, baseline, baselineNowhere, heights, emptyHeights, frames;
    for ([[maybe_unused]] const auto round : state) {
        const QString typed = phrase.left(std::ssize(app) % phrase.size() + 1);
        phone.record();
        noteRound(state, app, timed([&] { phone.type(typed); }));
        phone.settle();
        heights.push_back(phone.page().height());

        const QString absent = kTermsFoundNowhere.at(nowhere.size() % 2);
        nowhere.push_back(timed([&] { phone.type(absent); }));
        phone.settle();
        emptyHeights.push_back(phone.page().height());
        // So that the next letter of the phrase follows the one before, as typed.
        phone.type(typed);
        phone.settle();
        keep(frames, phone.recorded());

        for (const auto& [text, times] : {std::pair{typed, &baseline}, std::pair{absent, &baselineNowhere}}) {
            const QStringList terms = split(text, ' ');
            qsizetype found = 0;
            times->push_back(timed([&] { found = inMemory.pagesHolding(terms); }));
            require(found == pagesFound(book, terms), "the baseline finds the pages that the app finds");
        }
    }
    require(std::ranges::min(heights) < wholeHeight, "the search narrows the contents");
    // Some of the phrase's first letters are found nowhere either.
    require(std::ranges::max(emptyHeights) <= std::ranges::min(heights),
            "the sixteen terms are found nowhere");
    const QString bookSize =
        QString("the book of %1 MB")
            .arg(QFile(phone.context().documents.path(bookFileName(kLargeBookId))).size() / 1e6, 0, 'f', 1);
    const QString baselineWork = "matching its text in memory";
    return {.figures = {{.work = "a search keystroke in " + bookSize,
                         .value = median(app),
                         .baselineWork = baselineWork,
                         .baseline = median(baseline),
                         .target = {{Target::Kind::TimesBaseline, 4}}},
                        {.work = "a search of 16 terms found nowhere in " + bookSize,
                         .value = median(nowhere),
                         .baselineWork = baselineWork,
                         .baseline = median(baselineNowhere),
                         .target = {{Target::Kind::TimesBaseline, 4}}}},
            .frames = {{"typing a search of the 400-page book", frames}}};
}

Results measureOpening(benchmark::State& state, Rig& rig)
{
    const std::vector<Way> ways{
        {"the 500-file list", {"SHARED ORVANE EXPERIENCES", kLongCategory}},
        {"the 300-question sheet", {"INSPECTION", kLargeInspectionPlace}},
        {"the contents of 400 pages", {"DOCUMENTS", kLargeBook}},
        {"a page of the 400-page book", {"DOCUMENTS", kLargeBook, firstPageLink(rig.server())}},
        {"the action tracker over 2,000 inspections", {"ACTION TRACKER"}},
    };
    Phone phone(rig.newDevice());
    std::map<QString, Samples> firstFrames, frames;
    Samples back, totals;
    for ([[maybe_unused]] const auto round : state) {
        double total = 0;
        for (const Way& way : ways) {
            const Opening opening = open(phone, way.taps);
            total += firstFrames[way.page].emplace_back(opening.frames.at(0));
            keep(frames[way.page], opening.frames);
            keep(back, opening.back);
        }
        noteRound(state, totals, total);
    }

    Results results;
    for (const Way& way : ways) {
        results.figures.push_back(
            {.work = "the first frame of opening " + way.page, .value = median(firstFrames[way.page])});
        results.frames.push_back({"opening " + way.page, frames[way.page]});
    }
    results.frames.push_back({"going back from those pages", back});
    return results;
}

} // namespace kob::bench
