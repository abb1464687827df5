#pragma once

#include "sync/picture_prefetcher.h"
#include "sync/reader.h"

namespace kob {

/// Reads the list of books and prefetches their covers.
class BookListReader final : public Reader {
public:
    BookListReader(Context& context, const Signal<>& succeeded)
        : Reader(context, kBookListRoute, succeeded), covers_(context)
    {}

private:
    void follow(const Answer& answer) override;

    PicturePrefetcher covers_;
};

/// Reads the contents of every listed book into a file each, keeps them decoded in the stores, and
/// prefetches the pictures of their rows. Without a list of books it sends nothing.
class BookContentsReader final : public Reader {
public:
    BookContentsReader(Context& context, const Signal<>& succeeded)
        : Reader(context, kBookContentsRoute, succeeded), pictures_(context)
    {}

    /// Reads this book alone, in place of the next timed read. The one after that reads them all again.
    void readBook(const QString& id);
    /// Decodes the book's file into the stores, unless they hold the book already or there is no file.
    /// The views of the books hear when it is there.
    void loadBook(const QString& id);

private:
    [[nodiscard]] std::vector<Query> queries() const override;
    void keep(const Answer& answer) override;
    void follow(const Answer& answer) override;

    /// The books whose files are being decoded.
    QSet<QString> loading_;
    /// The pictures of each book's rows, by id, as they were when its contents were last taken in: most
    /// answers repeat the last, and a book of thousands of rows takes milliseconds to walk.
    QHash<QString, QStringList> picturePaths_;
    PicturePrefetcher pictures_;
};

} // namespace kob
