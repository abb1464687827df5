/*
 * Finds, decodes and caches the app's pictures. A name is resolved once into its renderings,
 * sorted by width, and sourceFor picks one of them for a box. decode does the whole job in one
 * call; a caller can instead take the path from source or slowSource, decode it elsewhere and hand
 * the result to keep, after which decoded and decode find it in the cache if it is small enough.
 */
#include "display/artwork.h"

#include "display/pictures.h"
#include "platform/files.h"
#include "platform/log.h"

namespace kob {
namespace {

constexpr qsizetype kCacheBytes = 8 << 20;
constexpr qsizetype kLargestCachedBytes = 512 << 10;
/// Decoding a PNG of more takes some milliseconds, and on a slow phone more than a frame.
constexpr qint64 kMostQuickPixels = 250'000;

QString keyOf(const QString& name, QSize pixels, Fit fit)
{
    // The name comes last, so that spaces or percent signs in it cannot upset the numbers before
    // it.
    return QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(static_cast<int>(fit)) + name;
}

} // namespace

Artwork::Artwork(const Device& device)
    : device_(device), folder_(resourceFolder() + "/images/"), decoded_(kCacheBytes)
{}

QSizeF Artwork::naturalSize(const QString& name)
{
    const std::vector<Rendering>& found = renderings(name);
    // Only the plain rendering has one pixel per point, so another one in front cannot tell the
    // size.
    return found.empty() || found.front().suffix != "" ? QSize(1, 1) : found.front().pixels;
}

QImage Artwork::decode(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint)
{
    if (std::optional<QImage> cached = decoded(name, pixels, fit))
        return *std::move(cached);
    const QString file = source(name, pixels, fit, pixelsPerPoint);
    const QImage image = file.isEmpty() ? QImage() : decodePicture(file, pixels, fit);
    keep(name, pixels, fit, image);
    return image;
}

std::optional<QImage> Artwork::decoded(const QString& name, QSize pixels, Fit fit) const
{
    if (const QImage* cached = decoded_.object(keyOf(name, pixels, fit)))
        return *cached;
    return std::nullopt;
}

QString Artwork::source(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint)
{
    const Rendering* source = sourceFor(name, pixels, fit, pixelsPerPoint);
    return source ? source->path : QString();
}

void Artwork::keep(const QString& name, QSize pixels, Fit fit, const QImage& image)
{
    if (image.isNull())
        reportMissing(name);
    // A null image has 0 bytes and is cached too, so a missing picture is not looked up and
    // reported at every decode. The cache owns the copy.
    if (image.sizeInBytes() <= kLargestCachedBytes)
        decoded_.insert(keyOf(name, pixels, fit), new QImage(image), image.sizeInBytes());
}

QString Artwork::slowSource(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint)
{
    const Rendering* source = sourceFor(name, pixels, fit, pixelsPerPoint);
    // The file's own size counts, not the box: 500 by 500 is still quick, 501 by 500 is slow. The
    // cast keeps the product from overflowing an int.
    const bool slow =
        source && static_cast<qint64>(source->pixels.width()) * source->pixels.height() > kMostQuickPixels;
    return slow ? source->path : QString();
}

void Artwork::reportMissing(const QString& name)
{
    qCWarning(appLog) << "The picture" << name << "is missing";
}

const std::vector<Artwork::Rendering>& Artwork::renderings(const QString& name)
{
    if (const auto known = renderings_.constFind(name); known != renderings_.cend())
        return *known;
    std::vector<Rendering> found;
    const qsizetype dot = name.lastIndexOf('.');
    for (const QString& suffix : device_.pictureSuffixes()) {
        const QString file = path(QString(name).insert(dot, suffix));
        if (const auto size = pictureSize(file))
            found.push_back({.suffix = suffix, .path = file, .pixels = *size});
    }
    std::ranges::sort(found, {}, [](const Rendering& rendering) { return rendering.pixels.width(); });
    return *renderings_.insert(name, std::move(found));
}

const Artwork::Rendering* Artwork::sourceFor(const QString& name, QSize pixels, Fit fit,
                                             double pixelsPerPoint)
{
    const QString screens = device_.pictureSuffix(std::max(pixelsPerPoint, device_.pixelsPerPoint()));
    const Rendering* chosen = nullptr;
    for (const Rendering& rendering : renderings(name)) {
        chosen = &rendering;
        // To cover a box of 30 by 30, a rendering of 40 by 20 would have to be 60 by 30, so it
        // does not fill the box.
        const QSize needed =
            fit == Fit::Cover ? rendering.pixels.scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels;
        const bool fills =
            rendering.pixels.width() >= needed.width() && rendering.pixels.height() >= needed.height();
        if (fills || rendering.suffix == screens)
            break;
    }
    return chosen;
}

} // namespace kob
