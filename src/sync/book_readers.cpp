#include "sync/book_readers.h"

#include "state/json.h"

namespace kob {
namespace {

constexpr auto kBooks = "libri";

Query queryFor(const QString& bookId)
{
    return {{"libroid", bookId}};
}

} // namespace

void BookListReader::keep(const Answer& answer)
{
    Reader::keep(answer);
    for (const QJsonObject& book : viewsOf(answer.data[kBooks]))
        covers_.fetch(book["Libro_foto"].toString());
}

void BookContentsReader::readBook(const QString& id)
{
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

void BookContentsReader::keep(const Answer& answer)
{
    if (const QString id = textOf(firstOf(answer.data[kBooks]).value("Libro_id")); !id.isEmpty())
        writeCache(bookFileName(id), answer);

    for (const QJsonObject& book : viewsOf(answer.data[kBooks]))
        for (const QJsonObject& chapter : viewsOf(book["Capitoli"]))
            for (const QJsonObject& page : viewsOf(chapter["Pagine"]))
                for (const QJsonObject& row : viewsOf(page["Righe"]))
                    pictures_.fetch(row["Riga_foto"].toString());
}

} // namespace kob
