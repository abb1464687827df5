#include "documents/book_search.h"

#include <cstring>

namespace kob {
namespace {

struct SearchedText {
    QString (BookRow::*of)() const;
    int weight;
};

constexpr SearchedText kSearchedTexts[] = {
    {&BookRow::title, 100}, {&BookRow::subtitle, 10}, {&BookRow::text1, 1}, {&BookRow::text2, 1}};

/// QByteArray lowers A to Z and nothing else, and in UTF-8 no character is found inside another.
QByteArray folded(const QString& text)
{
    return text.toUtf8().toLower();
}

QByteArrayList folded(const QStringList& terms)
{
    QByteArrayList result;
    for (const QString& term : terms)
        result << folded(term);
    return result;
}

// Every keystroke searches the whole book, and memmem does that faster than QByteArray::contains.
bool holds(const QByteArray& text, const QByteArray& term)
{
    return memmem(text.data(), text.size(), term.data(), term.size()) != nullptr;
}

int score(const BookRow& row, const QByteArrayList& foldedTerms)
{
    int total = 0;
    for (const SearchedText& searched : kSearchedTexts) {
        const QByteArray text = folded((row.*searched.of)());
        for (const QByteArray& term : foldedTerms)
            if (holds(text, term))
                total += searched.weight;
    }
    return total;
}

} // namespace

int punteggioRiga(const BookRow& row, const QStringList& terms)
{
    return score(row, folded(terms));
}

std::vector<BookRow> rankedRows(const std::vector<BookRow>& rows, const QStringList& terms)
{
    // A multimap keeps equal keys in the order of their insertion.
    std::multimap<int, BookRow, std::greater<>> byScore;
    for (const BookRow& row : rows)
        if (const int n = punteggioRiga(row, terms); n > 0)
            byScore.emplace(n, row);

    std::vector<BookRow> ranked;
    for (const auto& [n, row] : byScore)
        ranked.push_back(row);
    return ranked;
}

FilteredBook filtraLibro(const Book& book, const QStringList& terms)
{
    const auto scores = [foldedTerms = folded(terms)](const BookRow& row) {
        return score(row, foldedTerms) > 0;
    };
    FilteredBook filtered;
    for (int Capitolo_i = 1; const Chapter& chapter : book.chapters()) {
        for (int Pagina_i = 1; const BookPage& page : chapter.pages()) {
            if (std::ranges::any_of(page.rows(), std::cref(scores)))
                filtered[Capitolo_i].insert(Pagina_i);
            ++Pagina_i;
        }
        ++Capitolo_i;
    }
    return filtered;
}

} // namespace kob
