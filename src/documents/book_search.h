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

} // namespace kob
