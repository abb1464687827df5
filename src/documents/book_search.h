#pragma once

#include "documents/book.h"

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
    /// Takes out no text yet.
    explicit SearchedBook(const Book& book);

    /// Takes out the texts of a few more pages, and tells whether any are left. The texts of a large book
    /// take longer than a frame to take out, so they can be taken out a few pages a frame beforehand; a
    /// search takes out at once those that are left.
    bool takeOutMore();

    /// Whether it holds the texts of this very book.
    [[nodiscard]] bool isOf(const Book& book) const { return book == book_; }
    /// As `filtraLibro`. Most keystrokes make a term longer, and such a term is sought only where the last
    /// search found what it grew from.
    [[nodiscard]] FilteredBook pagesHolding(const QStringList& terms);

private:
    struct Page {
        int chapter;
        int number;
        BookPage page;
        bool hasRows = false;
        /// The texts of all its rows, in UTF-8 with A to Z lowered, each ended by a byte that UTF-8 never
        /// holds, so that no term is found across two of them.
        QByteArray texts;
    };
    /// A page that holds a term, and where the term first stands in its texts.
    struct Hit {
        std::size_t page;
        qsizetype at;
    };
    struct Sought {
        QByteArray term;
        std::vector<Hit> hits;
    };

    /// Where a term, folded, stands.
    [[nodiscard]] std::vector<Hit> hitsOf(const QByteArray& term) const;

    Book book_;
    std::vector<Page> pages_;
    std::size_t takenOut_ = 0;
    /// The terms of the last search, if it sought each on its own.
    std::vector<Sought> last_;
};

} // namespace kob
