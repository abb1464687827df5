#include "display/document_pages.h"

#include "display/pictures.h"

namespace kob {
namespace {

/// A file of a few bytes can claim a million pages.
constexpr int kMostPages = 5000;
/// What every graphics card can hold. A longer page is drawn less sharply.
constexpr QSize kLargestImage{4096, 4096};

QSize atWidth(QSize size, int width)
{
    const QSize box = QSize(width, kLargestImage.height()).boundedTo(kLargestImage);
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
}

} // namespace

DocumentPages::DocumentPages(const QString& path) : path_(path), file_(path), pdf_(nullptr, "pdf") {}

DocumentPages::~DocumentPages()
{
    pdf_.setDevice(nullptr);
}

void DocumentPages::openOnce()
{
    const std::scoped_lock lock(opening_);
    if (std::exchange(opened_, true))
        return;
    if ((picture_ = pictureSize(path_))) {
        pages_.emplace_back(*picture_, 0);
    } else if (!path_.isEmpty() && file_.open(QIODevice::ReadOnly)) {
        // Through Qt's image plugin for PDF, so the PDF library is no part of the launch.
        pdf_.setAutoDetectImageFormat(false);
        pdf_.setDevice(&file_);
        pdf_.setBackgroundColor(Qt::white);
        const int count = pdf_.canRead() ? std::min(pdf_.imageCount(), kMostPages) : 0;
        for (int page = 0; page < count; ++page)
            if (pdf_.jumpToImage(page) && !pdf_.size().isEmpty())
                pages_.emplace_back(pdf_.size(), page);
    }
}

std::vector<double> DocumentPages::aspects()
{
    openOnce();
    std::vector<double> aspects;
    for (const auto& [size, number] : pages_)
        aspects.push_back(static_cast<double>(size.height()) / size.width());
    return aspects;
}

QImage DocumentPages::draw(int page, int width)
{
    const std::scoped_lock lock(drawing_);
    openOnce();
    if (page < 0 || page >= std::ssize(pages_))
        return {};
    const auto& [size, number] = pages_[page];
    if (picture_)
        return decodePicture(path_, atWidth(size, width), Fit::Stretch);
    pdf_.setScaledSize(atWidth(size, width));
    // Opaque, the screen draws it without blending, and nothing of what lies under it.
    return pdf_.jumpToImage(number) ? pdf_.read().convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage PagePictures::requestImage(const QString& id, QSize* size, const QSize& wanted)
{
    const int page = id.section('/', 0, 0).toInt();
    const QString path = QUrl::fromPercentEncoding(id.section('/', 1).toUtf8());
    QImage image = DocumentPages(path).draw(page, wanted.width());
    *size = image.size();
    return image;
}

QString PageDrawings::add(const QImage& drawing)
{
    const std::scoped_lock lock(mutex_);
    const QString id = QString::number(++lastNumber_);
    drawings_.insert(id, drawing);
    return QString("image://%1/%2").arg(kId, id);
}

void PageDrawings::remove(const QString& source)
{
    const std::scoped_lock lock(mutex_);
    drawings_.remove(source.section('/', -1));
}

QImage PageDrawings::requestImage(const QString& id, QSize* size, const QSize&)
{
    const std::scoped_lock lock(mutex_);
    const QImage drawing = drawings_.value(id);
    *size = drawing.size();
    return drawing;
}

} // namespace kob
