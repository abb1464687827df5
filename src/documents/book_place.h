#pragma once

#include "documents/book.h"

namespace kob {

/// Where a reader is in a book.
struct BookPlace {
    QString chapterId;
    /// The number of the page in its chapter.
    int n = 1;

    bool operator==(const BookPlace&) const = default;
};

/// What a book holds at a place, and where the two page turns lead from there.
struct Surroundings {
    /// Empty if the book no longer has it.
    Chapter chapter;
    std::optional<BookPage> page;
    std::optional<BookPlace> previous;
    std::optional<BookPlace> next;
};

/// A turn at the end of a chapter leads into the neighbouring one, unless that has no pages.
[[nodiscard]] Surroundings surroundingsOf(const BookPlace& place, const Book& book);

} // namespace kob
