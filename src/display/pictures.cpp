#include "display/pictures.h"

#include "platform/files.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace kob {
namespace {

// A JPEG is scaled down while it is decoded; the other formats are decoded whole first.
constexpr qint64 kMostJpegPixels = 250'000'000;
constexpr qint64 kMostOtherPixels = 32'000'000;
constexpr int kJpegQuality = 90;

class PictureReader : public QImageReader {
public:
    explicit PictureReader(const QString& path) : file_(path)
    {
        // Through a device, so that the reader tries no other file names.
        if (!path.isEmpty() && file_.open(QIODevice::ReadOnly))
            setDevice(&file_);
        setAutoTransform(true);
    }
    ~PictureReader() { setDevice(nullptr); }

    /// The size before the picture is turned.
    [[nodiscard]] std::optional<QSize> storedSize() const
    {
        if (!QByteArrayList{"jpeg", "png", "gif", "bmp", "webp"}.contains(format()))
            return std::nullopt;
        const QSize stored = size();
        const qint64 limit = format() == "jpeg" ? kMostJpegPixels : kMostOtherPixels;
        const bool showable =
            !stored.isEmpty() && static_cast<qint64>(stored.width()) * stored.height() <= limit;
        return showable ? std::optional(stored) : std::nullopt;
    }

    /// Converts between sizes as stored and as shown, either way.
    [[nodiscard]] QSize turned(QSize size) const
    {
        return transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    }

private:
    QFile file_;
};

QImage middleOf(const QImage& image, QSize proportions)
{
    const QSize kept = proportions.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    return image.copy((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2, kept.width(),
                      kept.height());
}

} // namespace

std::optional<QSize> pictureSize(const QString& path)
{
    const PictureReader reader(path);
    const auto stored = reader.storedSize();
    return stored ? std::optional(reader.turned(*stored)) : std::nullopt;
}

QImage decodePicture(const QString& path, QSize pixels, Fit fit)
{
    PictureReader reader(path);
    const auto stored = reader.storedSize();
    if (!stored)
        return {};
    const QSize box = reader.turned(pixels);
    const QSize needed = fit == Fit::Cover ? stored->scaled(box, Qt::KeepAspectRatioByExpanding) : box;
    if (needed.width() < stored->width() && needed.height() < stored->height())
        reader.setScaledSize(needed);

    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (fit == Fit::Cover)
        image = middleOf(image, pixels);
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                 : QImage::Format_RGB32);
}

std::optional<QByteArray> pictureAsJpeg(const QString& path)
{
    PictureReader reader(path);
    if (!reader.storedSize())
        return std::nullopt;
    if (reader.format() == "jpeg")
        return readFile(path);

    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    QBuffer jpeg;
    return opaque.save(&jpeg, "JPEG", kJpegQuality) ? std::optional(jpeg.data()) : std::nullopt;
}

} // namespace kob
