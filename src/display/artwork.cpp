#include "display/artwork.h"

#include "display/pictures.h"
#include "platform/files.h"
#include "platform/log.h"

namespace kob {
namespace {

constexpr qsizetype kCacheBytes = 8 << 20;
constexpr qsizetype kLargestCachedBytes = 512 << 10;

} // namespace

Artwork::Artwork(const Device& device)
    : device_(device), folder_(resourceFolder() + "/images/"), decoded_(kCacheBytes)
{}

QSizeF Artwork::naturalSize(const QString& name) const
{
    return pictureSize(path(name)).value_or(QSize(1, 1));
}

QImage Artwork::decode(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint)
{
    const QString key =
        QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(static_cast<int>(fit)) + name;
    if (const QImage* cached = decoded_.object(key))
        return *cached;

    const QImage image = decodePicture(variantPath(name, pixelsPerPoint), pixels, fit);
    if (image.isNull())
        qCWarning(appLog) << "The picture" << name << "is missing";
    if (image.sizeInBytes() <= kLargestCachedBytes)
        decoded_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString Artwork::variantPath(const QString& name, double pixelsPerPoint) const
{
    const QString suffix = device_.pictureSuffix(std::max(pixelsPerPoint, device_.pixelsPerPoint()));
    const QString variant = path(QString(name).insert(name.lastIndexOf('.'), suffix));
    return QFile::exists(variant) ? variant : path(name);
}

} // namespace kob
