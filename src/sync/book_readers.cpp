/*
 * Takes in the book list and the contents of the books. Contents reach the stores either from a
 * server answer, through `keep`, or from the cached file, through `loadBook`, and the answer wins
 * over the file. `follow` then fetches pictures, using paths that `keep` discards whenever a book
 * is taken in anew.
 */
#include "sync/book_readers.h"

#include "state/json.h"

namespace kob {
namespace {

constexpr auto kBooks = "libri";

Query queryFor(const QString& bookId)
{
    return {{"libroid", bookId}};
}

QStringList picturePathsOf(const QJsonObject& book)
{
    QStringList paths;
    for (const QJsonObject& chapter : viewsOf(book["Capitoli"]))
        for (const QJsonObject& page : viewsOf(chapter["Pagine"]))
            for (const QJsonObject& row : viewsOf(page["Righe"]))
                if (const QString path = row["Riga_foto"].toString(); !path.isEmpty())
                    paths.push_back(path);
    return paths;
}

} // namespace

void BookListReader::follow(const Answer& answer)
{
    for (const QJsonObject& book : viewsOf(answer.data[kBooks]))
        covers_.fetch(book["Libro_foto"].toString());
}

void BookContentsReader::readBook(const QString& id)
{
    // Until a list has been stored, no single book is requested either.
    if (context().stores.dati_libri.value(kBooks).isArray())
        send({queryFor(id)});
}

std::vector<Query> BookContentsReader::queries() const
{
    std::vector<Query> queries;
    for (const QJsonObject& book : viewsOf(context().stores.dati_libri.value(kBooks)))
        queries.push_back(queryFor(textOf(book["Libro_id"])));
    return queries;
}

void BookContentsReader::loadBook(const QString& id)
{
    const FileName file = bookFileName(id);
    // `loading_` stops a second call from decoding the same file again while the first is still on
    // the worker.
    if (context().stores.bookContents.contains(id) || loading_.contains(id))
        return;
    std::optional<QByteArray> text = context().caches.read(file);
    if (!text)
        return;
    loading_.insert(id);
    context().worker.run<QJsonObject>(
        *this,
        [text = std::move(*text)] { return firstOf(decodeObject(text).value_or(QJsonObject())[kBooks]); },
        [this, id](const QJsonObject& book) {
            loading_.remove(id);
            // A read that has come meanwhile is newer than the file was.
            if (!context().stores.bookContents.contains(id)) {
                context().stores.bookContents.insert(id, book);
                context().views.groups_libri.refresh();
            }
        });
}

void BookContentsReader::keep(const Answer& answer)
{
    const QJsonObject book = firstOf(answer.data[kBooks]);
    if (const QString id = textOf(book.value("Libro_id")); !id.isEmpty()) {
        writeCache(bookFileName(id), answer);
        // The entry is replaced at once, and the old contents go to `disposal`, since freeing a
        // large book in one go could hold up a frame. For a new id the old value is an empty
        // object.
        context().disposal.letGo(std::exchange(context().stores.bookContents[id], book));
    }
    // Without this, `follow` would go on fetching the pictures of the previous contents.
    for (const QJsonObject& changed : viewsOf(answer.data[kBooks]))
        picturePaths_.remove(textOf(changed.value("Libro_id")));
}

void BookContentsReader::follow(const Answer& answer)
{
    // An answer that is not kept is the book as it was last taken in, whose pictures are known.
    for (const QJsonObject& book : viewsOf(answer.data[kBooks])) {
        const QString id = textOf(book.value("Libro_id"));
        auto paths = picturePaths_.find(id);
        // Only a book with no remembered paths is walked; the others reuse their list, yet each
        // path is still handed to the prefetcher.
        if (paths == picturePaths_.end())
            paths = picturePaths_.insert(id, picturePathsOf(book));
        for (const QString& path : std::as_const(*paths))
            pictures_.fetch(path);
    }
}

} // namespace kob
