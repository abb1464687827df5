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
/// Opening reads every page's size and drawing a page takes many frames, so both belong off the app's
/// thread. The document is drawn by one task at a time: the view hands over a page only once the one
/// before has come back.
class DocumentPages {
public:
    /// Opens the file, or gives no page if it is none of those, is damaged or needs a password.
    explicit DocumentPages(const QString& path);
    DocumentPages(const DocumentPages&) = delete;
    DocumentPages& operator=(const DocumentPages&) = delete;
    ~DocumentPages();

    /// For each page that can be shown, its height divided by its width.
    [[nodiscard]] const std::vector<double>& aspects() const { return aspects_; }

    /// Page `page` of those that can be shown, `width` pixels wide and on white. Null if it does not draw.
    [[nodiscard]] QImage draw(int page, int width);

private:
    QString path_;
    std::optional<QSize> picture_;
    QFile file_;
    QImageReader pdf_;
    /// Of the pages that can be shown, their sizes and their numbers in the file.
    std::vector<std::pair<QSize, int>> pages_;
    std::vector<double> aspects_;
};

/// Hands the pages that the viewer has drawn to its Images, which ask for them by the source that `add`
/// gave. It draws nothing itself.
class PageDrawings final : public QQuickImageProvider {
public:
    static constexpr auto kId = "pages";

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
