#include "display/document_pages.h"

#include "display/pictures.h"

#include <QFile>
#include <QImageReader>

namespace kob {
namespace {

/// A file of a few bytes can claim a million pages.
constexpr int kMostPages = 5000;
/// What every graphics card can hold. A longer page is drawn less sharply.
constexpr QSize kLargestImage{4096, 4096};

/// Reads through Qt's image plugin for PDF, so the PDF library is no part of the launch.
class PdfFile {
public:
    explicit PdfFile(const QString& path) : file_(path)
    {
        reader_.setAutoDetectImageFormat(false);
        if (!path.isEmpty() && file_.open(QIODevice::ReadOnly))
            reader_.setDevice(&file_);
    }

    /// 0 if the file is no PDF, is damaged or needs a password.
    [[nodiscard]] int pageCount() const { return reader_.canRead() ? reader_.imageCount() : 0; }

    [[nodiscard]] QSize pageSize(int page) { return reader_.jumpToImage(page) ? reader_.size() : QSize(); }

    [[nodiscard]] QImage draw(int page, QSize pixels)
    {
        reader_.setScaledSize(pixels);
        reader_.setBackgroundColor(Qt::white);
        return reader_.jumpToImage(page) ? reader_.read() : QImage();
    }

private:
    QFile file_;
    QImageReader reader_{nullptr, "pdf"};
};

QVariantMap describe(const QString& path, int page, QSizeF size)
{
    const QString source =
        QString("image://%1/%2/").arg(DocumentPages::kId).arg(page) + QUrl::toPercentEncoding(path);
    return {{"source", source}, {"aspect", size.height() / size.width()}};
}

QSize atWidth(QSizeF size, int width)
{
    const QSize box = QSize(width, kLargestImage.height()).boundedTo(kLargestImage);
    return size.scaled(box, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
}

} // namespace

QVariantList DocumentPages::list(const QString& path)
{
    if (const auto size = pictureSize(path))
        return {describe(path, 0, *size)};

    QVariantList pages;
    PdfFile pdf(path);
    for (int page = 0, count = std::min(pdf.pageCount(), kMostPages); page < count; ++page)
        if (const QSize size = pdf.pageSize(page); !size.isEmpty())
            pages << describe(path, page, size);
    return pages;
}

QImage DocumentPages::requestImage(const QString& id, QSize* size, const QSize& wanted)
{
    const int page = id.section('/', 0, 0).toInt();
    const QString path = QUrl::fromPercentEncoding(id.section('/', 1).toUtf8());

    QImage image;
    if (const auto whole = pictureSize(path))
        image = decodePicture(path, atWidth(*whole, wanted.width()), Fit::Stretch);
    else if (PdfFile pdf(path); page < pdf.pageCount())
        image = pdf.draw(page, atWidth(pdf.pageSize(page), wanted.width()));
    *size = image.size();
    return image;
}

} // namespace kob
