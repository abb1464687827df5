#pragma once

#include "state/documents_folder.h"
#include "state/json.h"
#include "state/server_stores.h"

namespace kob {

/// What the views of a book and of its parts have in common. A missing text or list is empty.
class BookRecord {
public:
    BookRecord() = default;
    explicit BookRecord(QJsonObject record) : record_(std::move(record)) {}

    /// Quick for two copies of one record.
    friend bool operator==(const BookRecord&, const BookRecord&) = default;

protected:
    [[nodiscard]] QJsonValue value(const char* key) const { return record_[QLatin1String(key)]; }
    [[nodiscard]] QString text(const char* key) const { return textOf(value(key)); }

private:
    QJsonObject record_;
};

/// A picture of a row.
struct BookPicture {
    QString serverPath;
    /// The height of its box per point of width. It is above zero.
    double heightPerWidth;
};

/// A block of a page: a title, a subtitle, and those of its two texts and two pictures that its kind shows.
class BookRow : public BookRecord {
public:
    using BookRecord::BookRecord;

    [[nodiscard]] QString id() const { return text("Riga_id"); }
    [[nodiscard]] QString kind() const { return text("Riga_tipo"); }
    [[nodiscard]] QString title() const { return text("Riga_titolo"); }
    [[nodiscard]] QString subtitle() const { return text("Riga_sottotitolo"); }
    /// These two hold markup.
    [[nodiscard]] QString text1() const { return text("Riga_testo1"); }
    [[nodiscard]] QString text2() const { return text("Riga_testo2"); }
    [[nodiscard]] BookPicture picture1() const { return picture("Riga_foto", "Riga_foto_ratio"); }
    [[nodiscard]] BookPicture picture2() const { return picture("Riga_foto2", "Riga_foto2_ratio"); }

private:
    [[nodiscard]] BookPicture picture(const char* pathKey, const char* ratioKey) const;
};

class BookPage : public BookRecord {
public:
    using BookRecord::BookRecord;

    [[nodiscard]] QString id() const { return text("Pagina_id"); }
    [[nodiscard]] QString title() const { return text("Pagina_titolo"); }
    [[nodiscard]] std::vector<BookRow> rows() const { return viewsOf<BookRow>(value("Righe")); }
};

class Chapter : public BookRecord {
public:
    using BookRecord::BookRecord;

    [[nodiscard]] QString id() const { return text("Capitolo_id"); }
    [[nodiscard]] QString title() const { return text("Capitolo_titolo"); }
    [[nodiscard]] QString subtitle() const { return text("Capitolo_sottotitolo"); }
    /// A page's number is its position here, from 1.
    [[nodiscard]] std::vector<BookPage> pages() const { return viewsOf<BookPage>(value("Pagine")); }
    [[nodiscard]] int pageCount() const { return static_cast<int>(pages().size()); }
};

class Book : public BookRecord {
public:
    using BookRecord::BookRecord;

    [[nodiscard]] QString id() const { return text("Libro_id"); }
    [[nodiscard]] QString title() const { return text("Libro_titolo"); }
    [[nodiscard]] QString subtitle() const { return text("Libro_sottotitolo"); }
    [[nodiscard]] QString coverPath() const { return text("Libro_foto"); }
    /// A chapter's number is its position here, from 1.
    [[nodiscard]] std::vector<Chapter> chapters() const { return viewsOf<Chapter>(value("Capitoli")); }
};

/// The books that can be opened, in the server's order. They come without their chapters.
[[nodiscard]] std::vector<Book> listedBooks(const ServerStores& stores);
/// The whole book as last read or loaded; an empty one until then, or if its file is damaged.
[[nodiscard]] Book readBook(const ServerStores& stores, const QString& id);

} // namespace kob
