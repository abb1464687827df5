#include "documents/book.h"

namespace kob {
namespace {

constexpr double kDefaultHeightPerWidth = 0.5;
/// Below this a picture would push the rest of its page out of any reach.
constexpr double kLeastRatio = 0.01;

} // namespace

BookPicture BookRow::picture(const char* pathKey, const char* ratioKey) const
{
    const double ratio = numberOf(value(ratioKey)).value_or(0);
    return {text(pathKey), ratio >= kLeastRatio ? 1 / ratio : kDefaultHeightPerWidth};
}

std::vector<Book> listedBooks(const ServerStores& stores)
{
    std::vector<Book> books = viewsOf<Book>(stores.dati_libri["libri"]);
    std::erase_if(books, [](const Book& book) { return book.id().isEmpty(); });
    return books;
}

Book readBook(const ServerStores& stores, const QString& id)
{
    return Book(stores.bookContents.value(id));
}

} // namespace kob
