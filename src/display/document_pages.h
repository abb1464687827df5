#pragma once

// For use inside display/ only.

#include <QFile>
#include <QImageReader>
#include <QQuickImageProvider>

#include <mutex>
#include <optional>

namespace kob {

/// A local PDF document or a picture, open for drawing its pages; a picture is a document of one page. The
/// file is known by its content, not its name.
///
/// It is made on the app's thread, where it reads nothing, and used off it: it is opened when first asked
/// for anything, which reads every page's size, and drawing a page takes many frames. It may be asked from
/// any thread. Pages are drawn one at a time, and the sizes never wait for a drawing.
class DocumentPages {
public:
    explicit DocumentPages(const QString& path);
    DocumentPages(const DocumentPages&) = delete;
    DocumentPages& operator=(const DocumentPages&) = delete;
    ~DocumentPages();

    /// For each page that can be shown, its height divided by its width. None if the file is no PDF
    /// document or picture, is damaged or needs a password.
    [[nodiscard]] std::vector<double> aspects();

    /// Page `page` of those that can be shown, `width` pixels wide and on white. Null if it does not draw.
    [[nodiscard]] QImage draw(int page, int width);

private:
    /// Returns with the file open. After that, only drawings touch the reader.
    void openOnce();

    std::mutex opening_;
    std::mutex drawing_;
    bool opened_ = false;
    QString path_;
    std::optional<QSize> picture_;
    QFile file_;
    QImageReader pdf_;
    /// Of the pages that can be shown, their sizes and their numbers in the file. Set by the opening alone.
    std::vector<std::pair<QSize, int>> pages_;
};

/// Draws a page of a local file for QML at the width asked for, each time anew: the thumbnails of the photo
/// chooser.
class PagePictures final : public QQuickImageProvider {
public:
    static constexpr auto kId = "pages";

    PagePictures() : QQuickImageProvider(Image) {}

    /// `id` is the page's index, a slash and the percent-encoded path. Only the width of `wanted` counts. May
    /// run on any thread, and takes long: for Images that load asynchronously.
    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override;
};

/// Hands the pages that the viewer has drawn to its Images, which ask for them by the source that `add`
/// gave. It draws nothing itself.
class PageDrawings final : public QQuickImageProvider {
public:
    static constexpr auto kId = "drawings";

    PageDrawings() : QQuickImageProvider(Image) {}

    /// Keeps the drawing until `remove`, and gives the source that shows it.
    [[nodiscard]] QString add(const QImage& drawing);
    void remove(const QString& source);

    /// May run on any thread. `wanted` is not heeded: the drawing was made at the size that it is shown.
    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override;

private:
    std::mutex mutex_;
    QHash<QString, QImage> drawings_;
    quint64 lastNumber_ = 0;
};

} // namespace kob
