/*
 * Checks the rules behind the document pages without any screen: plain text from markup, the score
 * and order of search hits, turning pages across chapters, and the choice of languages. Most tests
 * run a table of inputs with their expected results. The search is checked twice over: the score
 * of a row against fixed numbers, and then the search through a whole book against that same
 * score.
 */
#include "documents/book_place.h"
#include "documents/book_search.h"
#include "documents/languages.h"
#include "documents/markup.h"
#include "support/values.h"

namespace kob::test {
namespace {

TEST(Markup, BecomesLineBreaksAndBulletsAndTheRestStays)
{
    // Only exact spellings are replaced, so the upper-case tag, the one without a slash and the
    // one with a class in the last case stay as they are. Between a paragraph and a list, nothing,
    // a blank or \r\n leaves a single line break, whereas a lone \n leads to three.
    const std::pair<QString, QString> cases[] = {
        {"<p><strong>Do</strong><br /><em>now</em></p><p>then</p>", "Do\nnow\nthen\n"},
        {"<p>Wear</p><ul><li>boots</li></ul>", "Wear\n • boots\n"},
        {"<p>Wear</p>\r\n<ul><li>a</li><li>b</li></ul>", "Wear\n • a\n • b\n"},
        {"<p>Wear</p> <ul><li>a</li></ul>", "Wear\n • a\n"},
        {"<p>Wear</p>\n<ul><li>a</li></ul>", "Wear\n\n\n • a\n"},
        {"1&nbsp;&nbsp;m", "1  m"},
        {"<BR /><br><p class=x>&amp;", "<BR /><br><p class=x>&amp;"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(markupToPlainText(markup), plain);
}

TEST(BookSearch, ScoresEachTermOncePerTextAndTakesNoCharacterAsSpecial)
{
    const BookRow row(json(R"({"Riga_titolo": "FIRE exit, fire door", "Riga_sottotitolo": "Perché fire",
                               "Riga_testo2": "<strong>Fire</strong> (100%"})"));
    // A hit counts 100 in the title, 10 in the subtitle and 1 in a text. "fire" stands twice in
    // the title but counts once there: 100 + 10 + 1 = 111. The same term given twice counts twice,
    // 222. Case is ignored for plain letters but not for É, and "doorPer" shows that no hit may
    // run from the title into the subtitle.
    const std::pair<QStringList, int> cases[] = {
        {{"fire"}, 111}, {{"Fire", "fire"}, 222}, {{"exit", "door"}, 200}, {{"strong"}, 1},  {{"(", "%"}, 2},
        {{"."}, 0},      {{"PERCHé"}, 10},        {{"perchÉ"}, 0},         {{"doorPer"}, 0},
    };
    for (const auto& [terms, score] : cases)
        EXPECT_EQ(punteggioRiga(row, terms), score) << terms.join(' ').toStdString();
}

TEST(BookSearch, FindsEachTermWhereverItStandsWhateverTheOtherTerms)
{
    const BookRow row(json(R"({"Riga_titolo": "Fire", "Riga_sottotitolo": "ab",
                               "Riga_testo1": "<p>fir, fixed ladder</p>", "Riga_testo2": "città"})"));
    // Terms that overlap or contain one another must not hide each other. "fi", "fir" and "fire"
    // are all in the title, 300, and "fi", "fir" and "fix" in the first text, 3, which makes 303.
    // An accented letter is not its plain one: "a" scores 10 in "ab" and 1 in "ladder" but nothing
    // in "città", where "tà" and "à" add 2, so 13 in all.
    const std::pair<QStringList, int> cases[] = {
        {{"e"}, 101},
        {{"b"}, 10},
        {{"ab"}, 10},
        {{"abc"}, 0},
        {{"eab"}, 0},
        {{"fi", "fir", "fire", "fix"}, 303},
        {{"fire", "FI"}, 201},
        {{"dd", "ladder", "adder"}, 3},
        {{"ladder</p>x"}, 0},
        {{"tà", "à", "a"}, 13},
        {{"À"}, 0},
        {{""}, 112},
    };
    for (const auto& [terms, score] : cases)
        EXPECT_EQ(punteggioRiga(row, terms), score) << terms.join(' ').toStdString();
}

TEST(BookSearch, RanksRowsByScoreAndEqualOnesInBookOrder)
{
    const BookPage page(json(R"({"Righe": [
        {"Riga_id": 1, "Riga_testo1": "fire"}, {"Riga_id": 2, "Riga_testo1": "water"},
        {"Riga_id": 3, "Riga_titolo": "fire"}, {"Riga_id": 4, "Riga_testo2": "fire"}]})"));
    QStringList ids;
    // Row 3 scores 100 for its title. Rows 1 and 4 score 1 each and keep their order, and row 2 is
    // dropped, as it scores nothing.
    for (const BookRow& row : rankedRows(page.rows(), {"fire"}))
        ids << row.id();
    EXPECT_THAT(ids, testing::ElementsAre("3", "1", "4"));
}

TEST(BookSearch, EachKeystrokeFindsThePagesOnWhichARowScores)
{
    const Book book(json(R"({"Capitoli": [
        {"Pagine": [{"Righe": [{"Riga_titolo": "Fire exit", "Riga_sottotitolo": "Scaffold"}]},
                    {"Righe": [{"Riga_testo1": "<p>xscafe caf</p>"}, {"Riga_testo2": "fir, then FIRE"}]}, {}]},
        {"Pagine": [{"Righe": [{"Riga_titolo": "ab", "Riga_sottotitolo": "c", "Riga_testo1": "città"}]}]}]})"));
    // In the order typed: terms that grow at either end, shrink, multiply, change and vanish.
    const QStringList typed[] = {
        {"f"},    {"fi"},          {"fir"},    {"fire"}, {"fire", "c"}, {"fire", "ca"}, {"caf"},
        {"scaf"}, {"scafe"},       {"sca"},    {"bc"},   {"b"},         {"tà"},         {"Tà"},
        {"tÀ"},   {"a", "b", "c"}, {"x", "e"}, {"xe"},   {"</p>"},      {""},           {"FIRE"}};
    // One object is used for all the terms in turn, so anything it keeps from one call must not
    // spoil the next.
    SearchedBook searched(book);
    for (const QStringList& terms : typed) {
        // The expected result, found the slow way by scoring each row. Chapters and pages count
        // from 1, and a chapter without a hit gets no entry.
        FilteredBook scoring;
        for (int n = 1; const Chapter& chapter : book.chapters()) {
            for (int i = 1; const BookPage& page : chapter.pages()) {
                const std::vector<BookRow> rows = page.rows();
                if (std::ranges::any_of(rows,
                                        [&](const BookRow& row) { return punteggioRiga(row, terms) > 0; }))
                    scoring[n].insert(i);
                ++i;
            }
            ++n;
        }
        EXPECT_EQ(searched.pagesHolding(terms), scoring) << terms.join(' ').toStdString();
    }
    EXPECT_EQ(searched.pagesHolding({"scafe"}), (FilteredBook{{1, {2}}}));
    // "ab" and "c" are title and subtitle of one row, and a search that joined the two would
    // wrongly find "bc".
    EXPECT_EQ(searched.pagesHolding({"bc"}), FilteredBook());
}

TEST(BookPlaces, TurnsCrossIntoTheNeighbouringChapterUnlessThatHasNoPages)
{
    const Book book(json(R"({"Capitoli": [
        {"Capitolo_id": "a", "Pagine": [{}, {}]}, {"Capitolo_id": "b", "Pagine": [{}]},
        {"Capitolo_id": "empty"}, {"Capitolo_id": "d", "Pagine": [{}]}]})"));
    struct Case {
        BookPlace place;
        bool hasPage;
        std::optional<BookPlace> previous, next;
    };
    // From b there is no next page, because the chapter after it is empty and is not skipped. A
    // place in the empty chapter itself still leads both ways. Page 3 of a, one past the end,
    // leads back to page 2 and on to b, while an unknown chapter leads nowhere.
    const Case cases[] = {
        {{"a", 1}, true, {}, {{"a", 2}}}, {{"a", 2}, true, {{"a", 1}}, {{"b", 1}}},
        {{"b", 1}, true, {{"a", 2}}, {}}, {{"empty", 1}, false, {{"b", 1}}, {{"d", 1}}},
        {{"d", 1}, true, {}, {}},         {{"a", 3}, false, {{"a", 2}}, {{"b", 1}}},
        {{"gone", 1}, false, {}, {}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.place.chapterId.toStdString() + std::to_string(expected.place.n));
        const Surroundings found = surroundingsOf(expected.place, book);
        EXPECT_EQ(found.page.has_value(), expected.hasPage);
        EXPECT_EQ(found.previous, expected.previous);
        EXPECT_EQ(found.next, expected.next);
    }
}

TEST(Languages, EachScopeIsOfferedItsOwnAndTheCommonOnes)
{
    const QJsonValue lingue = json(R"({"lingue": [
        {"Lingua_id": "AA", "Lingua_nome": "All", "Lingua_tipo": "A"},
        {"Lingua_id": "IT", "Lingua_nome": "Italiano", "Lingua_tipo": "G"},
        {"Lingua_id": "EN", "Lingua_nome": "English", "Lingua_tipo": "A"},
        {"Lingua_id": "IT", "Lingua_nome": "Italian", "Lingua_tipo": "F"}]})")
                                  .value("lingue");
    const auto offered = [&](LanguageScope scope) {
        QStringList names;
        for (const Option& option : languageOptions(lingue, scope))
            names << option.Appello_c_nome;
        return names.join(' ');
    };
    // The order is that of the list, and AA is offered in neither scope although it has the common
    // kind A.
    EXPECT_EQ(offered(LanguageScope::SharedExperiences), "Italiano English");
    EXPECT_EQ(offered(LanguageScope::ToolsAndBooks), "English Italian");
    // IT stands in the list twice, and the second entry gives the name. An id that is not listed
    // stands for itself.
    EXPECT_EQ(languageName(lingue, "IT"), "Italian");
    EXPECT_EQ(languageName(lingue, "FR"), "FR");
}

} // namespace
} // namespace kob::test
