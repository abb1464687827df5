#pragma once

#include "documents/book.h"

#include <array>
#include <set>

namespace kob {

// A term is found where it stands in a text as the book stores it, markup included. The letters A to Z
// match in either case; every other character matches only itself.

/// Each term adds 100 if the row's title holds it, 10 if its subtitle does, and 1 for each of its texts.
[[nodiscard]] int punteggioRiga(const BookRow& row, const QStringList& terms);

/// The rows that score, best first and otherwise in the order given.
[[nodiscard]] std::vector<BookRow> rankedRows(const std::vector<BookRow>& rows, const QStringList& terms);

using PageNumbers = std::set<int>;
/// By chapter number. A chapter without such a page has no entry.
using FilteredBook = std::map<int, PageNumbers>;

/// The pages on which a row scores.
[[nodiscard]] FilteredBook filtraLibro(const Book& book, const QStringList& terms);

/// A book's texts as a search reads them, taken out once for all the keystrokes that search the same book.
class SearchedBook {
public:
    /// A row's title, subtitle and two texts, in UTF-8.
    using Texts = std::array<QByteArray, 4>;

    explicit SearchedBook(const Book& book);

    /// Whether it holds the texts of this very book.
    [[nodiscard]] bool isOf(const Book& book) const { return book == book_; }
    /// As `filtraLibro`.
    [[nodiscard]] FilteredBook pagesHolding(const QStringList& terms) const;

private:
    struct Page {
        int chapter;
        int number;
        std::vector<Texts> rows;
    };

    Book book_;
    std::vector<Page> pages_;
};

} // namespace kob
