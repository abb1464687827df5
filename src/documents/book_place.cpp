/*
 * Looks up a place's chapter and page in a book and works out where turning back or forward leads.
 */
#include "documents/book_place.h"

namespace kob {

Surroundings surroundingsOf(const BookPlace& place, const Book& book)
{
    const std::vector<Chapter> chapters = book.chapters();
    const auto found = std::ranges::find(chapters, place.chapterId, &Chapter::id);
    // Gives an empty chapter, which has no pages, beyond either end of the book or if the place's
    // chapter is not found.
    const auto chapterAt = [&](std::ptrdiff_t offset) {
        const std::ptrdiff_t index = found - chapters.begin() + offset;
        return found != chapters.end() && index >= 0 && index < std::ssize(chapters) ? chapters[index]
                                                                                     : Chapter();
    };

    Surroundings here{.chapter = chapterAt(0)};
    const std::vector<BookPage> pages = here.chapter.pages();
    // Numbers start at 1, so `n` must not be lower. One past the last page leaves `page` unset.
    if (place.n <= std::ssize(pages))
        here.page = pages[place.n - 1];

    if (place.n > 1)
        here.previous = {place.chapterId, place.n - 1};
    else if (const Chapter dati_prima = chapterAt(-1); dati_prima.pageCount() > 0)
        here.previous = {dati_prima.id(), dati_prima.pageCount()};

    // With chapters of 3, 0 and 2 pages, page 3 of the first has no next: an empty neighbour is
    // not skipped.
    if (place.n < std::ssize(pages))
        here.next = {place.chapterId, place.n + 1};
    else if (const Chapter dati_dopo = chapterAt(1); dati_dopo.pageCount() > 0)
        here.next = {dati_dopo.id(), 1};
    return here;
}

} // namespace kob
